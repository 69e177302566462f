/*
 * Polls a stored state each frame and, while it asks for shaking, turns the object by a new random
 * angle on each axis. The turns add up, as no starting rotation is kept to return to.
 */
#include "run/camera/camera_shake.h"

#include "platform/core/random.h"
#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "state/keys.h"

namespace run {
namespace {

constexpr int kShaking = 1;
constexpr int kResting = 5;
constexpr float kJitterDegrees = 0.05f;

}  // namespace

void CameraShake::update() {
    // The last state read is the fallback, so without the key the state stays as it was.
    shakeState = prefs().getInt(keys::shaker, shakeState);
    if (shakeState == kShaking) {
        const float x = random().range(-kJitterDegrees, kJitterDegrees);
        const float y = random().range(-kJitterDegrees, kJitterDegrees);
        const float z = random().range(-kJitterDegrees, kJitterDegrees);
        transform().rotate({x, y, z});
    } else if (shakeState == kResting) {
        transform().rotate({0, 0, 0});
    }
}

}  // namespace run

DRIFT_SCRIPT_AS(run, CameraShake, "shake");
