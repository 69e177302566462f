/*
 * Shows the stored coin count as text, handing the last count read back in as the fallback.
 */
#include "run/hud/coin1.h"

#include <string>

#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "state/keys.h"

namespace run {

void coin1::show() {
    coin = prefs().getInt(keys::coin, coin);
    coins.setText(std::to_string(coin));
}

}  // namespace run

DRIFT_SCRIPT(run, coin1);
