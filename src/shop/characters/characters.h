#pragma once
// The thirteen characters in "selectplayer" order, the sheep (1) first and the robot (13) last:
// everything that differs from one character to the next. The shop sells and shows each with one
// offer script and one page script (`CharacterOffer`, `CharacterPage`), registered under every
// name in this table that level files place them by; the run levels' model switch
// (`ChosenCharacterModel`) takes the model fields and speed factors from it.
#include <array>

#include "shop/common/ownership_button.h"
#include "state/character.h"
#include "state/keys.h"

namespace shop {

struct Character {
    int index;          // its "selectplayer" value
    const char* model;  // the run level's field of its model
    // Its ownership key, whose name is also the offer's and page's field of it; none for a
    // character that is never sold.
    const platform::Prefs::Key* key;
    int price;
    AfterBuy afterBuy;
    const char* offerScript;  // the buy button, as level files name it; none if not sold
    const char* pageScript;   // the page that shows the buy group or the play button
    float speedFactor;        // "changespeed" while it runs
};

// The sheep and Helix are free in the shop (the first run has Helix); Helix's offer stays for a
// level that wants to sell it. The chest and Kasper keep their warning after a buy.
inline constexpr std::array<Character, state::kCharacters> kCharacters{{
    {1, "sheep", nullptr, 0, AfterBuy::RemoveIndicator, nullptr, nullptr, 0.9f},
    {2, "smile", &keys::smile, 1000, AfterBuy::RemoveIndicator, "buyperson", "setactiveplayer",
     1.2f},
    {3, "helix", &keys::helix, 500, AfterBuy::RemoveIndicator, "buyhelix", "setacivehelix", 1},
    {4, "rabbit", &keys::rabbit, 3000, AfterBuy::RemoveIndicator, "buyrabbit", "seactiverabbit",
     1.5f},
    {5, "bird", &keys::bird, 5000, AfterBuy::RemoveIndicator, "buybird", "setactivebird", 0.8f},
    {6, "bear", &keys::bear, 10000, AfterBuy::RemoveIndicator, "buybear", "Setactivebear", 1.2f},
    {7, "threeeyes", &keys::threeeyes, 15000, AfterBuy::RemoveIndicator, "beythreeeyes",
     "setactivethreeeyees", 0.9f},
    {8, "skelet", &keys::skeleton, 18000, AfterBuy::RemoveIndicator, "buyskeleton",
     "setactiveskeleton", 0.75f},
    {9, "penguin", &keys::penguin, 30000, AfterBuy::RemoveIndicator, "buypenguin",
     "setactivepenguin", 0.7f},
    {10, "golem", &keys::golem, 40000, AfterBuy::RemoveIndicator, "buygolem", "setactivegolem",
     0.6f},
    {11, "chest", &keys::chest, 150000, AfterBuy::ShowIndicatorIfShort, "buyghost", "setactvechost",
     1},
    {12, "casper", &keys::kasper, 75000, AfterBuy::ShowIndicatorIfShort, "buycasper",
     "setactivekasper", 0.75f},
    {13, "robot", &keys::robot, 125000, AfterBuy::RemoveIndicator, "buyrobot", "setactiverobot",
     1.25f},
}};

constexpr bool inSelectplayerOrder() {
    for (std::size_t i = 0; i < kCharacters.size(); ++i)
        if (kCharacters[i].index != static_cast<int>(i) + 1) return false;
    return true;
}
static_assert(inSelectplayerOrder(), "row i holds character i + 1");
// That every character sold has its ownership key is checked by the shop's tests: an address's
// comparison with null is no constant where the sanitizers instrument globals.

}  // namespace shop
