#pragma once
// The stocks of coin doublers and rockets, bought one at a time in the menu.
#include <optional>

#include "platform/prefs/prefs.h"

namespace shop {

// Buys one item of the stock under `key` when "money" (read afresh) covers `price`: writes
// "money", then the stock plus one, and returns the new stock. Too little money, or a stock that
// cannot grow any more, buys nothing and writes nothing. A stock below 0 (a store edited by hand)
// counts as empty. `money` and `stock` are the caller's caches, the fallbacks of the reads.
std::optional<int> buyOne(platform::Prefs& prefs, const platform::Prefs::Key& key, int price,
                          int& money, int& stock);

}  // namespace shop
