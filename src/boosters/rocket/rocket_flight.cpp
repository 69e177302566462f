/*
 * Times the rocket flight and lands it. The update keeps the flyer's latest position while the
 * sequence waits, so the landing point is where the flight ended, not where it began.
 */
#include "boosters/rocket/rocket_flight.h"

#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "state/keys.h"

namespace boosters {
namespace {

constexpr float kRocketSeconds = 18.2f;
constexpr float kCameraAbove = 8;
constexpr float kCameraBehind = 5;

}  // namespace

void RocketFlight::update() {
    const platform::Vec3 at = rocketFlyer->transform().position();
    rocketX = at.x;
    rocketY = at.y;
    rocketZ = at.z;
}

platform::Sequence RocketFlight::landLater() {
    co_await wait(kRocketSeconds);
    runnerRig->transform().setPosition({rocketX, rocketY, rocketZ});
    runnerRig.setActive(true);
    // From a landing at height 0.7 and z 100, the camera rig goes to height 8.7 and z 95, centred
    // whatever the runner's x.
    cameraRig->transform().setPosition({0, rocketY + kCameraAbove, rocketZ - kCameraBehind});
    cameraRig.setActive(true);
    rocketFlyer.setActive(false);
    effectFlag = 0;
    prefs().setInt(keys::emiss, effectFlag);
}

}  // namespace boosters

DRIFT_SCRIPT_AS(boosters, RocketFlight, "flyting");
