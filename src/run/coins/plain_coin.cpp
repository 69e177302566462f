/*
 * Turns a touch by the coin collector into one or two grants, after refreshing the character and
 * doubler from the stored keys.
 */
#include "run/coins/plain_coin.h"

#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "run/coins/coin_grant.h"
#include "state/keys.h"
#include "state/tags.h"

namespace run {

void PlainCoin::onContact(platform::Object& other) {
    if (!other.compareTag(tags::coin)) return;
    character = prefs().getInt(keys::selectplayer, character);
    doubler = prefs().getInt(keys::mult, doubler);
    // A doubler value no branch knows grants nothing, and the coin stays.
    if (character == kRichCharacter) {
        // This grant comes on top of the usual one below, so each amount is the total less the
        // usual pay: 6 - 2 = 4 with the doubler, 2 - 1 = 1 without.
        if (doubler == 0)
            grantCoins(*this, pickupEffect, runCoins, 1);
        else if (doubler == 1)
            grantCoins(*this, pickupEffect, runCoins, 4);
        else
            return;
    }
    if (doubler == 0)
        grantCoins(*this, pickupEffect, runCoins, 1);
    else if (doubler == 1)
        grantCoins(*this, pickupEffect, runCoins, 2);
}

}  // namespace run

DRIFT_SCRIPT_AS(run, PlainCoin, "coins");
