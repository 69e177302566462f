#pragma once
// The full-screen picture of a rewarded video while the simulated provider shows one: its title,
// a countdown, a close button that ends it early and the word that closing early gives no reward.
#include <deque>
#include <vector>

#include "platform/core/engine.h"
#include "platform/input/pointer_router.h"
#include "platform/render/ui_renderer.h"
#include "platform/services/simulated_rewarded_video.h"

namespace platform::sdl {

enum class PointerPhase { Down, Move, Up };

// Where a front end's pointer goes: while a video shows, the video takes it (lifting on its close
// button skips it) and nothing reaches the game; otherwise the router hands it to the game.
void routePointer(PointerPhase phase, Vec2 point, bool touch, Vec2 screen,
                  SimulatedRewardedVideo& ads, PointerRouter& router, const UiLayout& layout);

class VideoOverlay {
public:
    // Its texts come from the game through `engine` (English without one).
    VideoOverlay(const ShowingVideo& video, Vec2 screen, const Engine* engine = nullptr);
    VideoOverlay(const VideoOverlay&) = delete;
    VideoOverlay& operator=(const VideoOverlay&) = delete;

    const std::vector<render::UiDrawItem>& items() const { return items_; }
    bool hitsClose(Vec2 point) const { return close_.contains(point); }

private:
    void add(UiElement::Control control, RectLayout layout);

    Vec2 screen_;
    float scale_;
    std::deque<UiElement> elements_;  // stable addresses for the items
    std::vector<render::UiDrawItem> items_;
    Rect close_;
};

}  // namespace platform::sdl
