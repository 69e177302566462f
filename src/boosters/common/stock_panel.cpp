/*
 * Shows a stock from the store and hides the panel on whichever comes first: the lifetime running
 * out or the stock reaching 0.
 */
#include "boosters/common/stock_panel.h"

namespace boosters {

void StockPanel::start() {
    startSequence(hideLater());
    stock_ = prefs().getInt(key_, stock_);
    if (stock_ <= 0)
        button.setActive(false);
    else
        label_.setText(std::to_string(stock_));
}

void StockPanel::update() {
    // Read every frame, so spending the stock elsewhere closes the panel.
    stock_ = prefs().getInt(key_, stock_);
    if (stock_ <= 0) object().setActive(false);
}

platform::Sequence StockPanel::hideLater() {
    co_await wait(lifetime);
    object().setActive(false);
}

}  // namespace boosters
