/*
 * Starts the rocket flight on a click. Every update keeps the position of `cyl`, and the click
 * uses the latest x and z to place the flyer before it swaps the objects shown and stores the
 * flags.
 */
#include "boosters/rocket/flytt.h"

#include <string>

#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "run/common/arithmetic.h"
#include "state/keys.h"

namespace boosters {
namespace {

constexpr float kLaunchHeight = 0.7f;

}  // namespace

void flytt::fields(platform::Fields& f) {
    f("yourButton", yourButton);
    f("cyl", cyl);
    f("flyting", flyting);
    f("camers", camers);
    f("money", money);
    f("flytext", flytext);
}

void flytt::update() {
    const platform::Vec3 at = cyl->transform().position();
    flyX = at.x;
    flyY = at.y;
    flyZ = at.z;
}

void flytt::TaskOnClick() {
    // A stock already at the bottom of the range stays there rather than wrapping round.
    rocket = run::addClamped(prefs().getInt(keys::rocket, rocket), -1);
    prefs().setInt(keys::rocket, rocket);
    flytext.setText(std::to_string(rocket));
    flyter = 1;
    prefs().setInt(keys::flyter, flyter);
    // Blocks further clicks, each of which would take one more from the stock.
    yourButton->enabled = false;
    cyl.setActive(false);
    // Placed while still hidden, so the flyer does not first show up at its old position.
    flyting->transform().setPosition({flyX, kLaunchHeight, flyZ});
    flyting.setActive(true);
    camers.setActive(false);
    money.setActive(true);
    emiss = 1;
    prefs().setInt(keys::emiss, emiss);
}

}  // namespace boosters

DRIFT_SCRIPT(boosters, flytt);
