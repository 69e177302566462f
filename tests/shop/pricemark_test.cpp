// The mark that tells on an upgrade line whether the next level can be bought now.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/log.h"
#include "shop/upgrades/magnet_upgrade.h"
#include "shop/upgrades/turbo_upgrade.h"
#include "shop/upgrades/upgrade_price_mark.h"
#include "state/keys.h"
#include "support/fixture.h"

namespace {

using platform::Color;
using platform::Label;
using platform::Object;

constexpr Color kOwnColour{0.9f, 0.9f, 0.9f, 1};
constexpr Color kWarning{0.95f, 0.6f, 0.1f, 0.9f};

// One magnet line as the menu lays it out: marks, four price labels (typed with stale prices),
// the upgrade button with its cover, and the caption.
class PriceMarkTest : public testing_support::Fixture {
protected:
    PriceMarkTest() {
        Object& row = make("MagnetRow");
        button = &makeButton("MagnetUpgrade");
        cover = &make("Unavailable", button);
        cover->setActive(false);
        caption = &makeLabel("Short", "Not enough money");
        caption->setActive(false);
        for (int i = 1; i <= 4; ++i) {
            Object& label = makeLabel("Price" + std::to_string(i), "9");
            label.ui()->as<Label>()->color = kOwnColour;
            prices.push_back(&label);
        }
        std::vector<testing_support::Wiring> lineFields{{"yourButton", *button}, {"t500", *button}};
        for (const char* f : {"inter", "upgrader", "m100", "m200", "m300", "m400", "m500", "t100",
                              "t200", "t300", "t400"})
            lineFields.push_back({f, make(f)});
        // The mark comes first in script order: it must not lean on the line's own update.
        mark = &attach<shop::UpgradePriceMark>(make("Mark"), [&](shop::UpgradePriceMark& m) {
            m.prices.clear();
            for (Object* p : prices) m.prices.push_back(p->ref());
            m.caption = caption->ref();
            m.cover = cover->ref();
            m.warning = {kWarning.r, kWarning.g, kWarning.b, kWarning.a};
        });
        line = &attach<shop::MagnetUpgrade>(row, lineFields, "magnitupgrader");
        wire(*mark, {{"line", *line}});
    }

    Color colourOf(int level) const { return prices[level - 1]->ui()->as<Label>()->color; }
    bool warned() const { return caption->activeSelf() && cover->activeSelf(); }

    Object* button = nullptr;
    Object* cover = nullptr;
    Object* caption = nullptr;
    std::vector<Object*> prices;
    shop::UpgradePriceMark* mark = nullptr;
    shop::MagnetUpgrade* line = nullptr;
};

TEST_F(PriceMarkTest, PriceLabelsShowWhatTheClickCharges) {
    frames();
    const std::vector<std::string> expected{"500", "1000", "1500", "2000"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(textOf(*prices[i]), expected[i]);
}

// Money around the price of the next level (magnet level 2 costs 1000, level 3 1500).
TEST_F(PriceMarkTest, WarnsExactlyWhileTheMoneyIsBelowTheNextPrice) {
    struct Case {
        int level, money;
        bool short_;
    };
    for (const Case c :
         {Case{1, 999, true}, Case{1, 1000, false}, Case{1, 5000, false}, Case{2, 1000, true},
          Case{2, 1500, false}, Case{0, 0, true}, Case{0, 500, false}}) {
        prefs().setInt(keys::magn, c.level);
        prefs().setInt(keys::money, c.money);
        frames();
        const std::string what =
            "level " + std::to_string(c.level) + ", money " + std::to_string(c.money);
        EXPECT_EQ(caption->activeSelf(), c.short_) << what;
        EXPECT_EQ(cover->activeSelf(), c.short_) << what;
        // Only the price on show, the next level's, turns; the others keep the level's colour.
        for (int shown = 1; shown <= 4; ++shown)
            EXPECT_EQ(colourOf(shown), c.short_ && shown == c.level + 1 ? kWarning : kOwnColour)
                << what << ", price of level " << shown;
        EXPECT_TRUE(buttonOf(*button).clickable()) << what << ": the click itself decides";
    }
}

TEST_F(PriceMarkTest, AtTheTopNothingWarnsHoweverLittleMoneyThereIs) {
    prefs().setInt(keys::magn, 4);
    prefs().setInt(keys::money, 0);
    frames();
    EXPECT_FALSE(caption->activeSelf());
    EXPECT_FALSE(cover->activeSelf());
    for (int level = 1; level <= 4; ++level) EXPECT_EQ(colourOf(level), kOwnColour);
}

// A level the game never writes cannot be bought on: the button looks unavailable, but no
// price is short.
TEST_F(PriceMarkTest, ALevelOutsideTheRangeDimsTheButtonWithoutSayingMoneyIsShort) {
    for (int level : {-1, 5, 40}) {
        prefs().setInt(keys::magn, level);
        prefs().setInt(keys::money, 100000);
        frames();
        EXPECT_TRUE(cover->activeSelf()) << level;
        EXPECT_FALSE(caption->activeSelf()) << level;
    }
}

// A purchase shows in the frame of its click: the mark updates after the input that bought.
TEST_F(PriceMarkTest, FollowsAPurchaseInTheFrameOfItsClick) {
    prefs().setInt(keys::money, 1200);
    frames();
    EXPECT_FALSE(warned());
    click(*button);  // buys level 1 for 500: 700 left, level 2 costs 1000
    EXPECT_EQ(prefs().getInt(keys::magn, 0), 1);
    EXPECT_TRUE(warned());
    EXPECT_EQ(colourOf(2), kWarning);
    EXPECT_EQ(colourOf(1), kOwnColour);
}

// Money that arrives between frames (a video's reward) shows by the end of the next frame.
TEST_F(PriceMarkTest, FollowsMoneyWrittenBetweenFramesInTheNextFrame) {
    prefs().setInt(keys::money, 100);
    frames();
    EXPECT_TRUE(warned());
    prefs().setInt(keys::money, 600);
    EXPECT_TRUE(warned()) << "nothing runs between frames";
    frames();
    EXPECT_FALSE(warned());
    EXPECT_EQ(colourOf(1), kOwnColour);
}

// Where the keys were never written the mark sees what a click would: the line's fields.
TEST_F(PriceMarkTest, UnwrittenKeysReadAsTheLinesFields) {
    line->money = 600;
    line->level = 1;
    frames();
    EXPECT_TRUE(warned()) << "level 2 costs 1000";
    line->money = 1000;
    frames();
    EXPECT_FALSE(warned());
}

// Each line has its own prices: the turbo's level 3 costs 400.
TEST_F(PriceMarkTest, TakesThePricesOfTheLineItWatches) {
    Object& row = make("TurboRow");
    Object& turboButton = makeButton("TurboUpgrade");
    std::vector<testing_support::Wiring> lineFields{{"yourButton", turboButton}};
    auto& turbo = attach<shop::TurboUpgrade>(row, lineFields, "turboupgrader");
    Object& label = makeLabel("TurboPrice3");
    Object& short_ = make("TurboShort");
    attach<shop::UpgradePriceMark>(make("TurboMark"),
                                   {{"line", turbo},
                                    {"prices", {make("P1"), make("P2"), label, make("P4")}},
                                    {"caption", short_},
                                    {"cover", make("TurboCover")}});
    prefs().setInt(keys::turbo, 2);
    prefs().setInt(keys::money, 399);
    frames();
    EXPECT_EQ(textOf(label), "400");
    EXPECT_TRUE(short_.activeSelf());
    prefs().setInt(keys::money, 400);
    frames();
    EXPECT_FALSE(short_.activeSelf());
}

TEST_F(PriceMarkTest, ABadWarningColourIsSaidAndTheSoftRedIsUsed) {
    platform::Log::clear();
    Object& label = makeLabel("OtherPrice1");
    auto& other = attach<shop::UpgradePriceMark>(make("Other"), [&](shop::UpgradePriceMark& m) {
        m.prices = {label.ref()};
        m.warning = {2, 0, 0};
    });
    wire(other, {{"line", *line}});
    prefs().setInt(keys::money, 0);
    frames();
    EXPECT_TRUE(platform::Log::contains("warning takes a colour"));
    EXPECT_TRUE(platform::Log::contains("prices takes the 4 price labels of levels 1 to 4, not 1"));
    EXPECT_EQ(label.ui()->as<Label>()->color, shop::UpgradePriceMark::kSoftRed);
}

}  // namespace
