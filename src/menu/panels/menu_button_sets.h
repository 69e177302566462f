#pragma once
// Picks the menu's button set when the menu level starts: the first set until the tutorial has
// been started once from the menu, the second set after that.
#include "platform/core/script.h"

namespace menu {

class MenuButtonSets final : public platform::Script {
public:
    int tutorialStarted = 0;
    platform::ObjectRef firstStart, firstShop, firstMissions, firstUpgrades, secondStart,
        secondShop, secondUpgrades, secondMissions, firstSettings, secondSettings;

    void fields(platform::Fields& f) override {
        f("startlearning", tutorialStarted);
        f("start0", firstStart);
        f("shop0", firstShop);
        f("miss0", firstMissions);
        f("upg0", firstUpgrades);
        f("start1", secondStart);
        f("shop1", secondShop);
        f("upg1", secondUpgrades);
        f("miss1", secondMissions);
        f("set0", firstSettings);
        f("set1", secondSettings);
    }
    void start() override { showButtonSet(); }
    // Shows the button set that "startlearning" picks, as when the menu starts: a panel's close
    // button brings the main menu back this way.
    void showButtonSet();

private:
    void showFirstSet(bool first);
};

}  // namespace menu
