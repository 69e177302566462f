/*
 * Turns the player's contacts into running boosters: a pick-up's tag selects the magnet or the
 * turbo, the stored upgrade level selects the timer to show, and objects are swapped to match.
 * State is passed on through the store: the flight flag, the effect flags and, each frame, the
 * runner's x and z.
 */
#include "boosters/magnet/magnet_and_turbo_taker.h"

#include "boosters/common/booster_period.h"
#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "state/keys.h"
#include "state/tags.h"

namespace boosters {
namespace {

constexpr int kShaking = 1;

}  // namespace

void MagnetAndTurboTaker::fields(platform::Fields& f) {
    f("Player", runner);
    f("flyter", flyer);
    f("justcoin", narrowCollector);
    f("magnitcoin", wideCollector);
    f("magnetTimers", magnetTimers);
    f("turbo10", turbo10);
    f("turbo15", turbo15);
    f("turbo25", turbo25);
    f("turbo40", turbo40);
    f("turbo60", turbo60);
}

void MagnetAndTurboTaker::start() {
    // Clears a flight flag left in the store by an earlier run.
    flightState = 0;
    prefs().setInt(keys::fly, flightState);
}

void MagnetAndTurboTaker::update() {
    const platform::Vec3 at = runner->transform().position();
    lineX = at.x;
    lineZ = at.z;
    prefs().setFloat(keys::lineX, lineX);
    prefs().setFloat(keys::lineZ, lineZ);
}

void MagnetAndTurboTaker::onContact(platform::Object& other) {
    if (other.compareTag(tags::magniter)) takeMagnet(other);
    if (other.compareTag(tags::flytt)) takeTurbo();
}

void MagnetAndTurboTaker::takeMagnet(platform::Object& pickup) {
    destroy(pickup.ref());
    magnetLevel = prefs().getInt(keys::magn, magnetLevel);
    // Level 2, for example, shows the third timer in the list, if the list reaches that far.
    setLevelObjectActive(magnetLevel, true, magnetTimers);
    narrowCollector.setActive(false);
    wideCollector.setActive(true);
    raiseEffect();
}

// The turbo pick-up itself is removed by its own magnitpart.
void MagnetAndTurboTaker::takeTurbo() {
    turboLevel = prefs().getInt(keys::turbo, turboLevel);
    // Level 3 shows turbo40; the levels index these five in order from 0.
    setLevelObjectActive(turboLevel, true, turbo10, turbo15, turbo25, turbo40, turbo60);
    // The runner gives way to the flyer before the flag is stored as 1.
    runner.setActive(false);
    flyer.setActive(true);
    flightState = 1;
    prefs().setInt(keys::fly, flightState);
    raiseEffect();
}

// Shared by both boosters: stores 1 for the effect and for the shake.
void MagnetAndTurboTaker::raiseEffect() {
    effectFlag = 1;
    prefs().setInt(keys::emiss, effectFlag);
    shakeState = kShaking;
    prefs().setInt(keys::shaker, shakeState);
}

}  // namespace boosters

DRIFT_SCRIPT_AS(boosters, MagnetAndTurboTaker, "magnittaker");
