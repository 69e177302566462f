#pragma once
// The one-time hint: half a second in, the game slows to a tenth of its speed while the hint is
// shown, then runs on normally; once the hint has been seen to its end ("lean" 1) it never comes
// again, in any level.
#include "platform/core/script.h"

namespace menu {

class learning final : public platform::Script {
public:
    int lean = 0;
    platform::ObjectRef studing;

    void fields(platform::Fields& f) override {
        f("lean", lean);
        f("studing", studing);
    }
    void start() override { startSequence(ExampleCoroutine()); }

private:
    platform::Sequence ExampleCoroutine();
};

}  // namespace menu
