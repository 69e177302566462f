#pragma once
// Picks the menu's button set when the menu level starts: the first set until the tutorial has
// been started once from the menu, the second set after that.
#include "menu/panels/main_buttons.h"
#include "platform/core/script.h"

namespace menu {

class MenuButtonSets final : public platform::Script {
public:
    int tutorialStarted = 0;
    MainButtons firstSet, secondSet;

    void fields(platform::Fields& f) override {
        f("startlearning", tutorialStarted);
        firstSet.fields(f, MainButtons::kFirstSet);
        secondSet.fields(f, MainButtons::kSecondSet);
    }
    void start() override { showButtonSet(); }
    // Shows the button set that "startlearning" picks, as when the menu starts: a panel's close
    // button brings the main menu back this way.
    void showButtonSet();

private:
    void showFirstSet(bool first);
};

}  // namespace menu
