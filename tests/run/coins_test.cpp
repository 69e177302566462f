// Coins: their values by character and doubler, the labels, and the random coin.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/log.h"
#include "platform/core/engine.h"
#include "run/coins/coin.h"
#include "run/coins/random_pickup_show.h"
#include "run/hud/money_label.h"
#include "run/hud/run_coins_label.h"
#include "state/keys.h"
#include "support/fixture.h"

namespace run_test {
namespace {

using platform::Object;

// Checks what a coin does when a collector touches it, and how the stored counts reach the labels.
// A case fills the store, attaches one of two coin scripts to an object, hands it a tagged
// collector and ends the frame; then it reads back the count, the object, the effect and the log.
// The store has to be filled before the touch, as character and doubler decide the value.
enum class Kind { Ordinary, Bonus };

struct CoinCase {
    Kind kind;
    int character;
    int mult;
    int granted;  // 0: the coin stays
    int grants;   // how often the effect is switched on and the count logged
};

class CoinTest : public testing_support::Fixture, public ::testing::WithParamInterface<CoinCase> {
protected:
    Object& effect = make("Sparkle");
    Object& coin = make("Coin");

    void SetUp() override { effect.setActive(false); }
    // Touches the coin with a collector carrying `tag`, ends the frame.
    void touch(const std::string& tag) {
        Object& collector = tagged("Collector", tag);
        for (const auto& s : coin.scripts()) s->onContact(collector);
        frames(1);
    }
    void attachCoin(Kind kind) {
        if (kind == Kind::Ordinary)
            attach<run::PlainCoin>(coin).pickupEffect = effect.ref();
        else
            attach<run::BonusCoin>(coin).pickupEffect = effect.ref();
    }
};

TEST_P(CoinTest, GrantsItsValueAndGoes) {
    const CoinCase c = GetParam();
    prefs().setInt(keys::coin, 10);
    prefs().setInt(keys::selectplayer, c.character);
    prefs().setInt(keys::mult, c.mult);
    attachCoin(c.kind);
    platform::Log::clear();
    touch(c.kind == Kind::Ordinary ? "coin" : "coinx4");
    EXPECT_EQ(prefs().getInt(keys::coin, -1), 10 + c.granted);
    EXPECT_EQ(count("Coin"), c.granted == 0 ? 1u : 0u);
    EXPECT_EQ(effect.activeSelf(), c.granted != 0);
    // Each grant logs the count it reached.
    std::vector<std::string> logged;
    // Searching backwards from position 0 matches only at the start of a line, so other log lines
    // are skipped; the prefix has seven characters, which leaves the bare number.
    for (const std::string& line : platform::Log::lines())
        if (line.rfind("[test] ", 0) == 0) logged.push_back(line.substr(7));
    // This check is fatal because back() below must not be called on an empty list.
    ASSERT_EQ(logged.size(), static_cast<std::size_t>(c.grants));
    if (c.grants > 0) {
        EXPECT_EQ(logged.back(), std::to_string(10 + c.granted));
    }
}

// Character 11 gets an ordinary coin in two grants: with doubler 1 the count ends at 10 + 6 = 16,
// which is also the last number logged. With doubler 5 an ordinary coin stays for both characters
// tried, while a bonus coin still gives 6 to character 11.
INSTANTIATE_TEST_SUITE_P(
    Values, CoinTest,
    ::testing::Values(CoinCase{Kind::Ordinary, 3, 0, 1, 1}, CoinCase{Kind::Ordinary, 3, 1, 2, 1},
                      CoinCase{Kind::Ordinary, 3, 5, 0, 0}, CoinCase{Kind::Ordinary, 11, 0, 2, 2},
                      CoinCase{Kind::Ordinary, 11, 1, 6, 2}, CoinCase{Kind::Ordinary, 11, 5, 0, 0},
                      CoinCase{Kind::Ordinary, 11, -1, 0, 0}, CoinCase{Kind::Bonus, 3, 0, 3, 1},
                      CoinCase{Kind::Bonus, 3, 1, 6, 1}, CoinCase{Kind::Bonus, 3, 5, 0, 0},
                      CoinCase{Kind::Bonus, 11, 0, 6, 1}, CoinCase{Kind::Bonus, 11, 1, 12, 1},
                      CoinCase{Kind::Bonus, 11, 5, 6, 1}, CoinCase{Kind::Bonus, 12, 1, 6, 1},
                      CoinCase{Kind::Ordinary, 0, 0, 1, 1}));

// A suite of its own, since GoogleTest does not let TEST_F and TEST_P share one; GetParam must not
// be called here.
class CoinCollectorTest : public CoinTest {};

TEST_F(CoinCollectorTest, EachCoinAnswersOnlyToItsOwnCollector) {
    attachCoin(Kind::Ordinary);
    touch("coinx4");
    touch("Untagged");
    EXPECT_EQ(prefs().getInt(keys::coin, 0), 0);
    EXPECT_EQ(count("Coin"), 1u);
}

TEST_F(CoinCollectorTest, ABonusCoinAnswersOnlyToTheBonusCollector) {
    attachCoin(Kind::Bonus);
    touch("coin");
    touch("Untagged");
    EXPECT_EQ(prefs().getInt(keys::coin, 0), 0);
    EXPECT_EQ(count("Coin"), 1u);
    touch("coinx4");
    EXPECT_EQ(prefs().getInt(keys::coin, 0), 3);
}

TEST_F(CoinCollectorTest, TwoCoinsInOneFrameBothCount) {
    Object& other = make("Coin");
    attachCoin(Kind::Ordinary);
    attach<run::PlainCoin>(other).pickupEffect = effect.ref();
    Object& collector = tagged("Collector", "coin");
    // Not done through touch(), which would end the frame between the two contacts. The second
    // coin has to add to what the first just stored, or the count would stop at 1.
    coin.scripts()[0]->onContact(collector);
    other.scripts()[0]->onContact(collector);
    frames(1);
    EXPECT_EQ(prefs().getInt(keys::coin, -1), 2);
    EXPECT_EQ(count("Coin"), 0u);
}

class CoinLabelTest : public testing_support::Fixture {};

TEST_F(CoinLabelTest, LabelsShowTheKeysEveryFrame) {
    Object &coins = makeLabel("Coins"), &money = makeLabel("Money");
    attach<run::RunCoinsLabel>(coins).label = labelRef(coins);
    attach<run::MoneyLabel>(money).label = labelRef(money);
    prefs().setInt(keys::coin, 3);
    frames(1);
    EXPECT_EQ(textOf(coins), "3");
    EXPECT_EQ(textOf(money), "0");
    // Stored after the first drawing, so a label that read its key only once would still say 0.
    prefs().setInt(keys::money, 1500);
    frames(1);
    EXPECT_EQ(textOf(money), "1500");
}

TEST_F(CoinLabelTest, RandomCoinShowsExactlyOneOfTwoThreeTimesInFour) {
    int first = 0;
    constexpr int kTries = 4000;
    for (int i = 0; i < kTries; ++i) {
        Object& a = make("A");
        Object& b = make("B");
        a.setActive(false);
        b.setActive(false);
        auto& pick = attach<run::RandomPickupShow>(make("Pick"), {{"coin1", a}, {"coin2", b}});
        frames(1);
        ASSERT_NE(a.activeSelf(), b.activeSelf());
        first += a.activeSelf();
        for (Object* o : {&a, &b}) engine.destroy(o->ref());
        engine.destroy(pick.object().ref());
    }
    // The standard error over 4000 draws is about 0.007, so a margin of 0.03 is rarely missed by
    // chance, while an even choice would fail.
    EXPECT_NEAR(static_cast<double>(first) / kTries, 0.75, 0.03);
}

}  // namespace
}  // namespace run_test
