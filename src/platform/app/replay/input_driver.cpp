/*
 * Plays input events into the router, the engine and the ads, one call per event. Steering is the
 * exception: apply only stores it, and beforeFrame sends it to the router.
 */
#include "platform/app/replay/input_driver.h"

namespace platform::replay {

void InputDriver::apply(const InputEvent& e, const UiLayout& layout) {
    switch (e.kind) {
        case InputEvent::Kind::Down:
            return router_.pointerDown(e.at, layout, e.touch);
        case InputEvent::Kind::Move:
            return router_.pointerMove(e.at, layout);
        case InputEvent::Kind::Up:
            return router_.pointerUp(e.at, layout, e.touch);
        case InputEvent::Kind::Leave:
            return router_.leave();
        case InputEvent::Kind::Cancel:
            return router_.cancel();
        case InputEvent::Kind::Back:
            return engine_.queueBack(e.down);
        case InputEvent::Kind::Steer:
            // Holds until the next Steer event, so a steady value needs only one.
            steer_ = e.steer;
            return;
        case InputEvent::Kind::Video:
            return ads_.finishShowing(e.video);
        // Here the event's point carries a screen size, not a position.
        case InputEvent::Kind::Screen:
            return engine_.setScreenSize(e.at);
    }
}

void InputDriver::beforeFrame(double seconds, const UiLayout& layout) {
    router_.steer(static_cast<float>(steer_), static_cast<float>(seconds), layout);
    router_.beforeFrame();
}

}  // namespace platform::replay
