#pragma once
// The view's jolt at a crash: every camera is thrown up and back, shaking, and tilts up to 5
// degrees, settling within the first third of a second of the crash. It goes by the real clock,
// so that it settles behind an end screen that stops the game's. It reaches the cameras as their
// view offset and roll, which the renderer lays over their views; their transforms, and what the
// pointer hits, stay where they are. A body shown again (a continue) runs on at once, unshaken.
#include <vector>

#include "platform/core/fields.h"
#include "platform/core/script.h"

namespace run {

class CrashJolt final : public platform::Script {
public:
    // The run has crashed into something and is about to hide `body`, which holds the runner:
    // the jolt starts, carried by the run script's object. A body already hidden has crashed
    // before, and its jolt goes on as it was.
    static void crashed(platform::Script& run, const platform::ObjectRef& body);

    void update() override;

private:
    void begin(const platform::ObjectRef& body);
    void shake();
    void settle();

    std::vector<platform::ObjectRef> cameras_;
    platform::ObjectRef body_;
    float age_ = 0;  // real seconds since the crash
    bool jolting_ = false;
};

}  // namespace run
