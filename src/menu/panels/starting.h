#pragma once
// Picks the menu's button set when the menu level starts: the first set until the tutorial has
// been started once from the menu, the second set after that.
#include "platform/core/script.h"

namespace menu {

class starting final : public platform::Script {
public:
    int startlearning = 0;
    platform::ObjectRef start0, shop0, miss0, upg0, start1, shop1, upg1, miss1, set0, set1;

    void fields(platform::Fields& f) override {
        f("startlearning", startlearning);
        f("start0", start0);
        f("shop0", shop0);
        f("miss0", miss0);
        f("upg0", upg0);
        f("start1", start1);
        f("shop1", shop1);
        f("upg1", upg1);
        f("miss1", miss1);
        f("set0", set0);
        f("set1", set1);
    }
    void start() override { showButtonSet(); }
    // Shows the button set that "startlearning" picks, as when the menu starts: a panel's close
    // button brings the main menu back this way.
    void showButtonSet();

private:
    void showFirstSet(bool first);
};

}  // namespace menu
