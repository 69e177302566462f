#pragma once
// The stocks of coin doublers and rockets, bought one at a time in the menu.
#include <optional>

#include "platform/prefs/prefs.h"

namespace shop {

// A stock after one more is bought: a stock below 0 (a store edited by hand) counts as empty, a
// full one takes no more.
std::optional<int> oneMore(int held);

// Buys one item of the stock under `key` when "money" (read afresh) covers `price`: writes
// "money", then the stock plus one, and returns the new stock. Too little money, or a stock that
// cannot grow any more, buys nothing and writes nothing. `money` and `stock` are the caller's
// caches, the fallbacks of the reads.
std::optional<int> buyOne(platform::Prefs& prefs, const platform::Prefs::Key& key, int price,
                          int& money, int& stock);

}  // namespace shop
