#pragma once
#include "platform/core/script.h"

namespace run {

// Lets a UI element (`panel`, and all laid out inside it) appear gradually each time it is shown:
// fully see-through for `delay` real seconds, then more solid until it is whole after `duration`
// more. The run's end screen uses it so that the crash itself can be seen before the panel
// covers it. Only the drawing fades: the buttons inside take the pointer from the first frame.
// It sits on an object that stays active, so that it sees the panel hidden and keeps it
// see-through for the frame in which it is shown again.
class FadeIn final : public platform::Script {
public:
    platform::ObjectRef panel;
    float delay = 0.6f;
    float duration = 0.4f;

    void fields(platform::Fields& f) override {
        f("panel", panel);
        f("delay", delay);
        f("duration", duration);
    }
    void update() override;

private:
    bool shown_ = false;
    double shownAt_ = 0;
};

}  // namespace run
