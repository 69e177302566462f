#pragma once
// The one purchase routine of the shop: characters, the lagoon and the stocks all buy through it.
#include <optional>

#include "platform/prefs/prefs.h"

namespace shop {

// What a purchase makes of the value its key holds; none when it can take no more.
using NextValue = std::optional<int> (*)(int held);

// Buys what `key` holds when "money" (read afresh) covers `price`: writes "money" first, then the
// key's new value, and returns that value. Too little money, or a value `next` refuses, buys
// nothing and writes nothing, so money never goes below 0. `money` and `held` are the caller's
// caches, the fallbacks of the reads; both follow what was bought.
std::optional<int> purchase(platform::Prefs& prefs, const platform::Prefs::Key& key, int price,
                            NextValue next, int& money, int& held);

// Something bought for good: its key holds 1 once bought.
std::optional<int> owned(int held);

}  // namespace shop
