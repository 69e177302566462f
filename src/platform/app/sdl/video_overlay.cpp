/*
 * Lays out the picture of a simulated video and decides whether a pointer event goes to that video
 * or to the game. An overlay is a snapshot: its constructor fixes the countdown and resolves every
 * rectangle for one screen size, so a change in either needs a new overlay. routePointer() builds
 * one for each event during a video, so the close button is tested where that screen size puts it.
 */
#include "platform/app/sdl/video_overlay.h"

#include <cmath>
#include <string>

namespace platform::sdl {
namespace {

RectLayout anchored(Vec2 anchorMin, Vec2 anchorMax, Vec2 offsetMin, Vec2 offsetMax) {
    return {anchorMin, anchorMax, offsetMin, offsetMax};
}

Label label(std::string text, float size, Color color) {
    Label l;
    l.text = std::move(text);
    l.fontSize = size;
    l.color = color;
    return l;
}

}  // namespace

VideoOverlay::VideoOverlay(const ShowingVideo& video, Vec2 screen)
    : screen_(screen), scale_(canvasScale(Canvas{}.referenceSize, screen)) {
    add(Panel{{0.02f, 0.02f, 0.06f, 0.96f}}, anchored({0, 0}, {1, 1}, {0, 0}, {0, 0}));
    add(label(video.testMode ? "Test video" : "Video", 44, {1, 1, 1, 1}),
        anchored({0, 0.62f}, {1, 0.72f}, {20, 0}, {-20, 0}));
    // Rounding up shows 5 for 4.2 seconds left, and 0 only once no time remains; negative times
    // count as 0.
    const int seconds = static_cast<int>(std::ceil(std::max(0.0, video.secondsLeft)));
    add(label(std::to_string(seconds), 120, {1, 0.8f, 0.2f, 1}),
        anchored({0, 0.42f}, {1, 0.6f}, {20, 0}, {-20, 0}));
    add(label(video.placement, 26, {0.7f, 0.7f, 0.8f, 1}),
        anchored({0, 0.34f}, {1, 0.4f}, {20, 0}, {-20, 0}));
    Button close;
    close.label = "Close";
    close.color = {0.35f, 0.35f, 0.42f, 1};
    // Both anchors are the same corner, so the offsets alone give the size: 170 wide and 76 high
    // before scaling.
    add(close, anchored({1, 1}, {1, 1}, {-190, -96}, {-20, -20}));
    // Reads the item just added, so the close button's add() must come directly before.
    close_ = items_.back().rect;
}

void VideoOverlay::add(UiElement::Control control, RectLayout layout) {
    UiElement& e = elements_.emplace_back(std::move(control), layout);
    items_.push_back({&e, nullptr, layout.resolve({0, 0, screen_.x, screen_.y}, scale_), scale_});
}

void routePointer(PointerPhase phase, Vec2 point, bool touch, Vec2 screen,
                  SimulatedRewardedVideo& ads, PointerRouter& router, const UiLayout& layout) {
    if (const auto showing = ads.showing()) {
        const VideoOverlay overlay(*showing, screen);
        // Only the lift counts, wherever the press began; presses and moves are swallowed.
        if (phase == PointerPhase::Up && overlay.hitsClose(point)) ads.closeEarly();
        return;
    }
    switch (phase) {
        case PointerPhase::Down:
            router.pointerDown(point, layout, touch);
            break;
        case PointerPhase::Move:
            router.pointerMove(point, layout);
            break;
        case PointerPhase::Up:
            router.pointerUp(point, layout, touch);
            break;
    }
}

}  // namespace platform::sdl
