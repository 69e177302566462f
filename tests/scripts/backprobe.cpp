/*
 * Each update checks the press and the release separately, so if both fall in one frame both are
 * journalled, the press first, with the same frame number.
 */
#include "backprobe.h"

#include "platform/core/input.h"
#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"

namespace testkit {

void backprobe::update() {
    const int frame = static_cast<int>(time().frameCount);
    if (input().backPressed()) {
        prefs().setInt("back.pressedFrame", frame);
        note(engine(), journal, "back.pressed");
    }
    if (input().backReleased()) {
        prefs().setInt("back.releasedFrame", frame);
        note(engine(), journal, "back.released");
    }
}

}  // namespace testkit

DRIFT_SCRIPT(testkit, backprobe);
