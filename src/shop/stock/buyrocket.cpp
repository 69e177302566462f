/*
 * Sells rockets through buyOne, and may hide three objects as it starts.
 */
#include "shop/stock/buyrocket.h"

#include "platform/core/input.h"
#include "platform/core/script_registry.h"
#include "shop/stock/stock.h"
#include "state/keys.h"

namespace shop {

void buyrocket::start() {
    // Comes before the early return, so the button is set up whichever way the key check goes.
    ButtonScript::start();
    if (!input().backReleased()) return;
    b1.setActive(false);
    b2.setActive(false);
    b3.setActive(false);
}

void buyrocket::TaskOnClick() {
    buyOne(prefs(), keys::rocket, kPrice, money, rocket);
}

}  // namespace shop

DRIFT_SCRIPT(shop, buyrocket);
