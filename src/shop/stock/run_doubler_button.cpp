/*
 * A click turns one doubler of the stored stock into double coins for the run.
 */
#include "shop/stock/run_doubler_button.h"

#include <string>

#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "state/keys.h"

namespace shop {

void RunDoublerButton::TaskOnClick() {
    const int held = prefs().getInt(keys::coinmult, stock);
    if (held <= 0) return;
    // A stock of 1 becomes 0 here, and the label and the store get the same number.
    stock = held - 1;
    stockLabel.setText(std::to_string(stock));
    prefs().setInt(keys::coinmult, stock);
    prefs().setInt(keys::mult, doubling = 1);
    yourButton->enabled = false;
}

}  // namespace shop

DRIFT_SCRIPT_AS(shop, RunDoublerButton, "coinmultiplayer");
