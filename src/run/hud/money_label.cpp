/*
 * Copies the stored money into a label; the last amount read is kept and serves as the fallback.
 */
#include "run/hud/money_label.h"

#include <string>

#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "state/keys.h"

namespace run {

void MoneyLabel::show() {
    money = prefs().getInt(keys::money, money);
    label.setText(std::to_string(money));
}

}  // namespace run

DRIFT_SCRIPT_AS(run, MoneyLabel, "moneyshow");
