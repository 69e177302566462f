/*
 * A click spends one stored coin doubler and sets the mult key to 1.
 */
#include "shop/stock/coinmultiplayer.h"

#include <string>

#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "state/keys.h"

namespace shop {

void coinmultiplayer::TaskOnClick() {
    const int stock = prefs().getInt(keys::coinmult, coinmult);
    // An empty stock leaves the button enabled, so a later click can still spend one.
    if (stock <= 0) return;
    coinmult = stock - 1;
    moultiplayers.setText(std::to_string(coinmult));
    prefs().setInt(keys::coinmult, coinmult);
    prefs().setInt(keys::mult, mult = 1);
    yourButton->enabled = false;
}

}  // namespace shop

DRIFT_SCRIPT(shop, coinmultiplayer);
