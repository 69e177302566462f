#pragma once
#include "platform/core/script.h"

namespace boosters {

// A HUD timer of a running booster: shows on `text` the whole seconds left of `seconds`,
// counting game time from when its object is shown. Shown again after game time went on while it
// was hidden, it counts a new period; a pause (game time standing still) only holds it. The
// booster's own countdown hides it; with `hideAtEnd` it hides itself when its time is up.
class BoosterTimer final : public platform::Script {
public:
    float seconds = 0;
    platform::LabelRef text;
    bool hideAtEnd = false;

    void fields(platform::Fields& f) override {
        f("seconds", seconds);
        f("text", text);
        f("hideAtEnd", hideAtEnd);
    }
    void update() override;

private:
    bool counting_ = false;
    double shownAt_ = 0;
    double lastSeen_ = 0;
};

}  // namespace boosters
