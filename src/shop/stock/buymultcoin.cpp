/*
 * Hands each click to buyOne with the coin doubler's key and price.
 */
#include "shop/stock/buymultcoin.h"

#include <string>

#include "platform/core/script_registry.h"
#include "shop/stock/stock.h"
#include "state/keys.h"

namespace shop {

void buymultcoin::TaskOnClick() {
    // An empty result means nothing was bought, so nothing is logged.
    if (const auto stock = buyOne(prefs(), keys::coinmult, kPrice, money, coinmult))
        log(std::to_string(*stock));
}

}  // namespace shop

DRIFT_SCRIPT(shop, buymultcoin);
