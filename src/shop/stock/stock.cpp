/*
 * Supplies purchase() with the rule by which a stock grows.
 */
#include "shop/stock/stock.h"

#include <algorithm>
#include <limits>

#include "shop/common/purchase.h"

namespace shop {

std::optional<int> oneMore(int held) {
    if (held == std::numeric_limits<int>::max()) return std::nullopt;
    // A stock of -3 counts as 0 and becomes 1; the check above keeps the addition from
    // overflowing.
    return std::max(held, 0) + 1;
}

std::optional<int> buyOne(platform::Prefs& prefs, const platform::Prefs::Key& key, int price,
                          int& money, int& stock) {
    return purchase(prefs, key, price, oneMore, money, stock);
}

}  // namespace shop
