/*
 * Lets the flyer fly for a fixed time, then hands over to `cyl` and the camera. The update keeps
 * the flyer's latest position, and the sequence lands on it.
 */
#include "boosters/rocket/flyting.h"

#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "state/keys.h"

namespace boosters {
namespace {

constexpr float kRocketSeconds = 18.2f;
constexpr float kCameraAbove = 8;
constexpr float kCameraBehind = 5;

}  // namespace

void flyting::update() {
    const platform::Vec3 at = flyter->transform().position();
    flyX = at.x;
    flyY = at.y;
    flyZ = at.z;
}

platform::Sequence flyting::ExampleCoroutine() {
    co_await wait(kRocketSeconds);
    cyl->transform().setPosition({flyX, flyY, flyZ});
    cyl.setActive(true);
    // With the flyer at height 0.7 and z 100, the camera goes to height 8.7 and z 95.
    camers->transform().setPosition({0, flyY + kCameraAbove, flyZ - kCameraBehind});
    camers.setActive(true);
    flyter.setActive(false);
    emiss = 0;
    prefs().setInt(keys::emiss, emiss);
}

}  // namespace boosters

DRIFT_SCRIPT(boosters, flyting);
