/*
 * Pays for an ordinary coin by the stored character and doubler, with character 11 paid in two
 * grants on one touch.
 */
#include "run/coins/coins.h"

#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "run/coins/coin_grant.h"
#include "state/keys.h"
#include "state/tags.h"

namespace run {

void coins::onContact(platform::Object& other) {
    if (!other.compareTag(tags::coin)) return;
    selectplayer = prefs().getInt(keys::selectplayer, selectplayer);
    mult = prefs().getInt(keys::mult, mult);
    // A doubler value no branch knows grants nothing, and the coin stays.
    if (selectplayer == kRichCharacter) {
        if (mult == 0)
            grantCoins(*this, particle, coin, 1);
        else if (mult == 1)
            grantCoins(*this, particle, coin, 4);
        else
            return;
    }
    // Character 11 comes through here as well, after its own grant: with the doubler at 1 it gets
    // 4 and then 2, with 0 it gets 1 and then 1.
    if (mult == 0)
        grantCoins(*this, particle, coin, 1);
    else if (mult == 1)
        grantCoins(*this, particle, coin, 2);
}

}  // namespace run

DRIFT_SCRIPT(run, coins);
