/*
 * Builds the video screen as a list of UI items and steers the pointer while it shows. The
 * constructor lays everything out once through add() and keeps the close button's rectangle, so a
 * changed countdown or screen size needs a new overlay. routePointer() builds one just to test for
 * that button, and passes events to the router only when no video is showing.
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

VideoOverlay::VideoOverlay(const ShowingVideo& video, Vec2 screen, const Engine* engine)
    : screen_(screen), scale_(canvasScale(Canvas{}.referenceSize, screen)) {
    const auto text = [engine](const std::string& key, std::string_view english) {
        return engine ? engine->frontText(key, english) : std::string(english);
    };
    add(Panel{{0.02f, 0.02f, 0.06f, 0.96f}}, anchored({0, 0}, {1, 1}, {0, 0}, {0, 0}));
    // One title whatever is shown; which placement it is stays the provider's business.
    add(label(text("video.title", "Video"), 44, {1, 1, 1, 1}),
        anchored({0, 0.62f}, {1, 0.72f}, {20, 0}, {-20, 0}));
    if (video.testMode)
        add(label(text("video.test", "Test"), 22, {1, 0.8f, 0.2f, 1}),
            anchored({0, 1}, {0, 1}, {20, -86}, {200, -30}));
    // Rounds up, so 4.2 s left shows 5 and 0 appears only once the time is up; a negative
    // remainder also shows 0.
    const int seconds = static_cast<int>(std::ceil(std::max(0.0, video.secondsLeft)));
    add(label(std::to_string(seconds), 120, {1, 0.8f, 0.2f, 1}),
        anchored({0, 0.42f}, {1, 0.6f}, {20, 0}, {-20, 0}));
    add(label(text("video.no_reward", "Close it before the end and there is no reward"), 24,
              {0.8f, 0.8f, 0.88f, 1}),
        anchored({0, 0.3f}, {1, 0.4f}, {30, 0}, {-30, 0}));
    Button close;
    close.label = text("video.close", "Close");
    close.color = {0.35f, 0.35f, 0.42f, 1};
    add(close, anchored({1, 1}, {1, 1}, {-190, -96}, {-20, -20}));
    // Has to follow the button's add() directly, as it takes the last item's rectangle.
    close_ = items_.back().rect;
}

// The item keeps a pointer to the new element, which a deque leaves in place when it grows at the
// end; a vector could move it.
void VideoOverlay::add(UiElement::Control control, RectLayout layout) {
    UiElement& e = elements_.emplace_back(std::move(control), layout);
    items_.push_back({&e, nullptr, layout.resolve({0, 0, screen_.x, screen_.y}, scale_), scale_});
}

void routePointer(PointerPhase phase, Vec2 point, bool touch, Vec2 screen,
                  SimulatedRewardedVideo& ads, PointerRouter& router, const UiLayout& layout) {
    if (const auto showing = ads.showing()) {
        // No engine is passed: the close button's box depends on the screen size, not on the
        // wording.
        const VideoOverlay overlay(*showing, screen);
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
