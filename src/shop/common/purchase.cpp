/*
 * Checks everything that can refuse a purchase before it writes anything, so a refusal leaves both
 * keys untouched.
 */
#include "shop/common/purchase.h"

#include "state/keys.h"

namespace shop {

std::optional<int> purchase(platform::Prefs& prefs, const platform::Prefs::Key& key, int price,
                            NextValue next, int& money, int& held) {
    money = prefs.getInt(keys::money, money);
    // Money equal to the price is enough: 200 buys an item for 200 and leaves 0.
    if (money < price) return std::nullopt;
    // Asked before money is taken, so a refused value costs nothing.
    const std::optional<int> value = next(prefs.getInt(key, held));
    if (!value) return std::nullopt;
    money -= price;
    held = *value;
    prefs.setInt(keys::money, money);
    prefs.setInt(key, held);
    return held;
}

// Ignores the held value and never refuses, so the price alone decides.
std::optional<int> owned(int) {
    return 1;
}

}  // namespace shop
