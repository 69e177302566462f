/*
 * Answers the bonus collector's touch with one grant, sized by the character and doubler read at
 * that moment.
 */
#include "run/coins/coinsx4.h"

#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "run/coins/coin_grant.h"
#include "state/keys.h"
#include "state/tags.h"

namespace run {

void coinsx4::onContact(platform::Object& other) {
    if (!other.compareTag(tags::coinx4)) return;
    selectplayer = prefs().getInt(keys::selectplayer, selectplayer);
    mult = prefs().getInt(keys::mult, mult);
    // Character 11 is settled here and must return, or the usual grant would follow: at doubler 1,
    // 6 more on top of the 12.
    if (selectplayer == kRichCharacter) {
        grantCoins(*this, particle, coin, mult == 1 ? 12 : 6);
        return;
    }
    // A doubler value no branch knows grants nothing, and the coin stays.
    if (mult == 0)
        grantCoins(*this, particle, coin, 3);
    else if (mult == 1)
        grantCoins(*this, particle, coin, 6);
}

}  // namespace run

DRIFT_SCRIPT(run, coinsx4);
