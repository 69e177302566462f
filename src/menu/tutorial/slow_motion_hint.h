#pragma once
// The one-time hint: half a second in, the game slows to a tenth of its speed while the hint is
// shown, then runs on normally; once the hint has been seen to its end ("lean" 1) it never comes
// again, in any level.
#include "platform/core/script.h"

namespace menu {

class SlowMotionHint final : public platform::Script {
public:
    int seen = 0;
    platform::ObjectRef hint;

    void fields(platform::Fields& f) override {
        f("lean", seen);
        f("studing", hint);
    }
    void start() override { startSequence(fetchAndDecode()); }

private:
    platform::Sequence fetchAndDecode();
};

}  // namespace menu
