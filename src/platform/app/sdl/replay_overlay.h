#pragma once
// What a front end draws over a replay it shows: a badge that says the game on screen is a replay
// (in the player's language) and a close button that leaves it. Both sit below the run's own
// display at the top, clear of the runner and the slider.
#include <deque>
#include <string>
#include <vector>

#include "platform/render/ui_renderer.h"
#include "platform/services/device.h"

namespace platform::sdl {

class ReplayOverlay {
public:
    ReplayOverlay(const std::string& badge, Vec2 screen);
    ReplayOverlay(const ReplayOverlay&) = delete;
    ReplayOverlay& operator=(const ReplayOverlay&) = delete;

    const std::vector<render::UiDrawItem>& items() const { return items_; }
    bool hitsClose(Vec2 point) const { return close_.contains(point); }

private:
    std::deque<UiElement> elements_;  // stable addresses for the items
    std::vector<render::UiDrawItem> items_;
    Rect close_;
};

// The badge's text in the language of the game's texts closest to `language` (English when the
// game has none for it), read from the assets' text folder.
std::string replayBadgeText(const std::filesystem::path& assets, SystemLanguage language);

}  // namespace platform::sdl
