/*
 * Turns contacts into booster states and publishes the position of `Player` through prefs. The tag
 * of the touched object selects the magnet or the turbo branch; each reads its stored level, shows
 * that level's object, swaps one object for another and ends in the shared effect step. The turbo
 * flight picks up from there: it places the flyer from the stored line and clears "fly" when it
 * lands.
 */
#include "boosters/magnet/magnittaker.h"

#include "boosters/common/booster_period.h"
#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "state/keys.h"
#include "state/tags.h"

namespace boosters {
namespace {

constexpr int kShaking = 1;

}  // namespace

void magnittaker::fields(platform::Fields& f) {
    f("Player", Player);
    f("flyter", flyter);
    f("justcoin", justcoin);
    f("magnitcoin", magnitcoin);
    f("magn10", magn10);
    f("magn15", magn15);
    f("magn25", magn25);
    f("magn40", magn40);
    f("magn60", magn60);
    f("turbo10", turbo10);
    f("turbo15", turbo15);
    f("turbo25", turbo25);
    f("turbo40", turbo40);
    f("turbo60", turbo60);
}

void magnittaker::start() {
    // A 1 left in prefs by a flight that never landed would otherwise carry over.
    fly = 0;
    prefs().setInt(keys::fly, fly);
}

void magnittaker::update() {
    const platform::Vec3 at = Player->transform().position();
    lineX = at.x;
    lineZ = at.z;
    prefs().setFloat(keys::lineX, lineX);
    prefs().setFloat(keys::lineZ, lineZ);
}

void magnittaker::onContact(platform::Object& other) {
    if (other.compareTag(tags::magniter)) takeMagnet(other);
    if (other.compareTag(tags::flytt)) takeTurbo();
}

void magnittaker::takeMagnet(platform::Object& pickup) {
    destroy(pickup.ref());
    // Read at the moment of the pick-up, so the object shown matches the level stored now.
    magn = prefs().getInt(keys::magn, magn);
    setLevelObjectActive(magn, true, magn10, magn15, magn25, magn40, magn60);
    justcoin.setActive(false);
    magnitcoin.setActive(true);
    raiseEffect();
}

// The turbo pick-up itself is removed by its own magnitpart.
void magnittaker::takeTurbo() {
    turbo = prefs().getInt(keys::turbo, turbo);
    setLevelObjectActive(turbo, true, turbo10, turbo15, turbo25, turbo40, turbo60);
    Player.setActive(false);
    flyter.setActive(true);
    fly = 1;
    prefs().setInt(keys::fly, fly);
    raiseEffect();
}

void magnittaker::raiseEffect() {
    emiss = 1;
    prefs().setInt(keys::emiss, emiss);
    // The turbo flight stores 5 under the same key when it sets the runner down.
    shaker = kShaking;
    prefs().setInt(keys::shaker, shaker);
}

}  // namespace boosters

DRIFT_SCRIPT(boosters, magnittaker);
