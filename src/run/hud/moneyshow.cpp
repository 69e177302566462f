/*
 * Writes the stored money to a label, with the last amount read as the fallback.
 */
#include "run/hud/moneyshow.h"

#include <string>

#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "state/keys.h"

namespace run {

void moneyshow::show() {
    money = prefs().getInt(keys::money, money);
    mon.setText(std::to_string(money));
}

}  // namespace run

DRIFT_SCRIPT(run, moneyshow);
