#pragma once
// The full-screen picture of a rewarded video while the simulated provider shows one: what it is,
// a countdown, and a close button that ends it early.
#include <deque>
#include <vector>

#include "platform/render/ui_renderer.h"
#include "platform/services/simulated_rewarded_video.h"

namespace platform::sdl {

class VideoOverlay {
public:
    VideoOverlay(const ShowingVideo& video, Vec2 screen);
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
