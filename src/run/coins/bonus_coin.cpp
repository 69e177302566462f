/*
 * Pays for a bonus coin in a single grant, chosen by the stored character and doubler; grantCoins
 * also removes the coin.
 */
#include "run/coins/bonus_coin.h"

#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "run/coins/coin_grant.h"
#include "state/keys.h"
#include "state/tags.h"

namespace run {

void BonusCoin::onContact(platform::Object& other) {
    if (!other.compareTag(tags::coinx4)) return;
    // The fields serve as fallbacks: a missing key leaves the value last read, 0 at first.
    character = prefs().getInt(keys::selectplayer, character);
    doubler = prefs().getInt(keys::mult, doubler);
    if (character == kRichCharacter) {
        // Any doubler other than 1 pays 6 here, so unlike the branches below this one has no
        // unpaid case.
        grantCoins(*this, pickupEffect, runCoins, doubler == 1 ? 12 : 6);
        return;
    }
    // A doubler value no branch knows grants nothing, and the coin stays.
    if (doubler == 0)
        grantCoins(*this, pickupEffect, runCoins, 3);
    else if (doubler == 1)
        grantCoins(*this, pickupEffect, runCoins, 6);
}

}  // namespace run

DRIFT_SCRIPT_AS(run, BonusCoin, "coinsx4");
