/*
 * A click buys one rocket through buyOne, which checks the money and writes the store.
 */
#include "shop/stock/rocket_buy_button.h"

#include "platform/core/input.h"
#include "platform/core/script_registry.h"
#include "shop/stock/stock.h"
#include "state/keys.h"

namespace shop {

void RocketBuyButton::start() {
    // The base start() makes the button listen for clicks, so it must run before the early return.
    ButtonScript::start();
    if (!input().backReleased()) return;
    panel.setActive(false);
    doublerRow.setActive(false);
    rocketRow.setActive(false);
}

void RocketBuyButton::TaskOnClick() {
    buyOne(prefs(), keys::rocket, kPrice, money, stock);
}

}  // namespace shop

DRIFT_SCRIPT_AS(shop, RocketBuyButton, "buyrocket");
