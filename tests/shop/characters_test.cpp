// The character table the shop's offers and pages and the run's model switch are made from.
#include "shop/characters/characters.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(CharactersTest, EveryCharacterOnSaleHasAnOwnershipKeyAndAPriceAndNamesAreUnique) {
    std::set<std::string> scripts;
    for (const shop::Character& c : shop::kCharacters) {
        const bool sold = c.offerScript || c.pageScript;
        if (!sold) continue;
        EXPECT_NE(c.key, nullptr) << c.model << " is sold without an ownership key";
        EXPECT_GT(c.price, 0) << c.model;
        for (const char* script : {c.offerScript, c.pageScript}) {
            if (script) {
                EXPECT_TRUE(scripts.insert(script).second) << script << " twice";
            }
        }
    }
    EXPECT_FALSE(scripts.empty());
}

}  // namespace
