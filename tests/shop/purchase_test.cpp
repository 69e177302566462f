// The shop's one purchase routine, as characters, the lagoon and the stocks use it: what a buy
// writes, and that a refused buy writes nothing.
#include "shop/common/purchase.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "platform/prefs/prefs.h"
#include "shop/stock/stock.h"
#include "state/keys.h"

namespace {

// Runs a table of buys, each against fresh prefs holding the row's money and, if the row has one,
// a held count. The returned value, the stored money and count and the money passed back are then
// compared with the row. Reads fall back to -99, a number no row uses, so a key that was never
// written cannot pass for a stored 0.
constexpr int kUnwritten = -99;
// One more on top of this would overflow an int, so the row that holds it expects a refusal.
constexpr int kFull = std::numeric_limits<int>::max();

struct Case {
    const char* what;
    int money;
    std::optional<int> held;  // none: the key was never written
    shop::NextValue next;
    std::optional<int> bought;  // none: nothing is bought or written
};

TEST(PurchaseTest, BuysOnlyWhatMoneyCoversAndWritesNothingWhenRefused) {
    constexpr int kPrice = 100;
    const Case cases[] = {
        {"a character with just enough money", kPrice, std::nullopt, shop::owned, 1},
        {"a character with money to spare", 3 * kPrice, 0, shop::owned, 1},
        {"a character one coin short", kPrice - 1, 0, shop::owned, std::nullopt},
        {"a stock never bought", kPrice, std::nullopt, shop::oneMore, 1},
        {"a stock of two", kPrice, 2, shop::oneMore, 3},
        {"a stock below 0 counts as empty", kPrice, -3, shop::oneMore, 1},
        {"a full stock takes no more", kPrice, kFull, shop::oneMore, std::nullopt},
        {"a stock with too little money", 0, 2, shop::oneMore, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::Prefs prefs;
        prefs.setInt(keys::money, c.money);
        if (c.held) prefs.setInt(keys::rocket, *c.held);
        int money = 0, held = 0;

        const auto bought = shop::purchase(prefs, keys::rocket, kPrice, c.next, money, held);

        EXPECT_EQ(bought, c.bought);
        const int moneyAfter = c.bought ? c.money - kPrice : c.money;
        EXPECT_EQ(prefs.getInt(keys::money, kUnwritten), moneyAfter);
        // The local starts at 0 and must come back as the balance after a refusal too: 99 for the
        // buyer one coin short.
        EXPECT_EQ(money, moneyAfter);
        EXPECT_EQ(prefs.getInt(keys::rocket, kUnwritten),
                  c.bought ? *c.bought : c.held.value_or(kUnwritten));
        if (c.bought) {
            EXPECT_EQ(held, *c.bought);
        }
    }
}

}  // namespace
