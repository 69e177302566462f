/*
 * Each click asks buyOne for one coin doubler and logs the stock it returns; a refused purchase
 * returns nothing and is not logged.
 */
#include "shop/stock/doubler_buy_button.h"

#include <string>

#include "platform/core/script_registry.h"
#include "shop/stock/stock.h"
#include "state/keys.h"

namespace shop {

void DoublerBuyButton::TaskOnClick() {
    if (const auto bought = buyOne(prefs(), keys::coinmult, kPrice, money, stock))
        log(std::to_string(*bought));
}

}  // namespace shop

DRIFT_SCRIPT_AS(shop, DoublerBuyButton, "buymultcoin");
