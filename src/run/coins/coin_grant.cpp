/*
 * Carries out one pickup from effect to removal, leaving the stored count and the caller's cached
 * one equal.
 */
#include "run/coins/coin_grant.h"

#include <string>

#include "platform/core/engine.h"
#include "platform/prefs/prefs.h"
#include "run/common/arithmetic.h"
#include "state/keys.h"

namespace run {

void grantCoins(platform::Script& coinScript, platform::ObjectRef particle, int& coin, int value) {
    particle.setActive(true);
    platform::Engine& engine = coinScript.engine();
    // Saturates rather than wraps: 2147483646 plus 4 gives 2147483647.
    coin = addClamped(engine.prefs().getInt(keys::coin, coin), value);
    engine.prefs().setInt(keys::coin, coin);
    engine.diagnostics().write(coinScript.className(), std::to_string(coin),
                               engine.time().frameCount);
    // An ordinary coin may call this twice in one touch, reading its own fields in between, so it
    // relies on the script outliving this call.
    engine.destroy(coinScript.object().ref());
}

}  // namespace run
