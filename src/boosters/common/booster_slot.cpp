/*
 * Decides once, at the block's start, what a slot offers: coins are shown first, and a winning
 * draw replaces them with a magnet or a shield and records that in the store.
 */
#include "boosters/common/booster_slot.h"

#include <string>

#include "platform/core/random.h"
#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "state/keys.h"

namespace boosters {
namespace {

constexpr int kDraws = 33;
constexpr int kMagnetDraw = 0;
constexpr int kShieldDraw = 1;

}  // namespace

void BoosterSlot::start() {
    magnetPending = prefs().getInt(keys::magnitspawner, magnetPending);
    draw = random().range(0, kDraws);
    coins.setActive(true);
    // A draw of 0 while a magnet is pending leaves the coins showing; otherwise the stored 1 holds
    // back magnets in slots that start later.
    if (magnetPending == 0 && draw == kMagnetDraw) {
        magnet.setActive(true);
        turbo.setActive(false);
        coins.setActive(false);
        magnetPending = 1;
        prefs().setInt(keys::magnitspawner, magnetPending);
    }
    if (shieldPlaced == 0 && draw == kShieldDraw) {
        shield.setActive(true);
        magnet.setActive(false);
        coins.setActive(false);
        shieldPlaced = 1;
        prefs().setInt(keys::shieldspawner, shieldPlaced);
    }
    log(std::to_string(draw));
}

}  // namespace boosters

DRIFT_SCRIPT_AS(boosters, BoosterSlot, "randomboosters");
