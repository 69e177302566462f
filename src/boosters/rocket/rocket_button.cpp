/*
 * Starts the rocket flight on a click. Every update keeps the runner's position, so the click has
 * a launch point ready; it then takes one from the stock, swaps runner and camera for the flyer
 * and its timer, and stores the flags.
 */
#include "boosters/rocket/rocket_button.h"

#include <string>

#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "run/common/arithmetic.h"
#include "state/keys.h"

namespace boosters {
namespace {

constexpr float kLaunchHeight = 0.7f;

}  // namespace

void RocketButton::fields(platform::Fields& f) {
    f("yourButton", yourButton);
    f("cyl", runnerRig);
    f("flyting", rocketFlyer);
    f("camers", cameraRig);
    f("money", rocketTimer);
    f("flytext", stockLabel);
}

void RocketButton::update() {
    const platform::Vec3 at = runnerRig->transform().position();
    launchX = at.x;
    launchY = at.y;
    launchZ = at.z;
}

void RocketButton::TaskOnClick() {
    // A stock already at the bottom of the range stays there rather than wrapping round.
    rockets = run::addClamped(prefs().getInt(keys::rocket, rockets), -1);
    // A stock of 3 is stored and shown as 2.
    prefs().setInt(keys::rocket, rockets);
    stockLabel.setText(std::to_string(rockets));
    rocketFlying = 1;
    prefs().setInt(keys::flyter, rocketFlying);
    yourButton->enabled = false;
    runnerRig.setActive(false);
    // Only x and z come from the runner; the height is fixed. The move comes before the flyer is
    // shown, so it appears at the launch point.
    rocketFlyer->transform().setPosition({launchX, kLaunchHeight, launchZ});
    rocketFlyer.setActive(true);
    cameraRig.setActive(false);
    rocketTimer.setActive(true);
    effectFlag = 1;
    prefs().setInt(keys::emiss, effectFlag);
}

}  // namespace boosters

DRIFT_SCRIPT_AS(boosters, RocketButton, "flytt");
