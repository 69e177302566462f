#include "shop/stock/stock.h"

#include <algorithm>
#include <limits>

#include "state/keys.h"

namespace shop {

std::optional<int> buyOne(platform::Prefs& prefs, const platform::Prefs::Key& key, int price,
                          int& money, int& stock) {
    money = prefs.getInt(keys::money, money);
    if (money < price) return std::nullopt;
    const int held = prefs.getInt(key, stock);
    if (held == std::numeric_limits<int>::max()) return std::nullopt;
    stock = std::max(held, 0) + 1;
    money -= price;
    prefs.setInt(keys::money, money);
    prefs.setInt(key, stock);
    return stock;
}

}  // namespace shop
