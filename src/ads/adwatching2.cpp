/*
 * Adds a fixed reward to the stored money balance.
 */
#include "ads/adwatching2.h"

#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "run/arithmetic.h"
#include "state/keys.h"

namespace ads {

void adwatching2::reward() {
    // The field's own value counts only while no balance is stored.
    money = run::addClamped(prefs().getInt(keys::money, money), kReward);
    prefs().setInt(keys::money, money);
}

}  // namespace ads

DRIFT_SCRIPT(ads, adwatching2);
