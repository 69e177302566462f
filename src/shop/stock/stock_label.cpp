/*
 * Chooses the key once, at start, from the item's name; each update then copies that stock to the
 * label.
 */
#include "shop/stock/stock_label.h"

#include <algorithm>

#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "state/keys.h"

namespace shop {

void StockLabel::start() {
    if (item == "coinmult")
        key_ = &keys::coinmult;
    else if (item == "rocket")
        key_ = &keys::rocket;
    else
        log("no stock \"" + item + "\": expected \"coinmult\" or \"rocket\"");
    // Fills the label in the starting frame; with an unknown item it returns at once, as the key
    // is still null.
    update();
}

void StockLabel::update() {
    if (!key_) return;
    stock = prefs().getInt(*key_, stock);
    label.setText(std::to_string(std::max(stock, 0)));  // a stock below 0 is empty
}

}  // namespace shop

DRIFT_SCRIPT_AS(shop, StockLabel, "stockshow");
