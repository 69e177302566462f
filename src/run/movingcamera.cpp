/*
 * Reads "fly" afresh each frame, so a change of pace takes hold at the next update.
 */
#include "run/movingcamera.h"

#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "run/flight_pace.h"
#include "state/keys.h"

namespace run {

void movingcamera::update() {
    fly = prefs().getInt(keys::fly, fly);
    const auto pace = paceFor(fly);
    // A "fly" other than 0 or 1 has no pace, so the object stands still for this frame.
    if (!pace) return;
    transform().translate(platform::Vec3{0, 0, *pace} * speed * time().deltaTime);
}

}  // namespace run

DRIFT_SCRIPT(run, movingcamera);
