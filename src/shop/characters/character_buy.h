#pragma once
// What the twelve character buy buttons share. A click buys the character when "money" covers
// its price: the page's buy group goes, its play button comes, and "money" is written before the
// ownership key. With too little money the click writes nothing and shows the page's
// not-enough-money indicator. The buy group hiding itself is what keeps a second click from
// charging again.
#include "platform/prefs/prefs.h"
#include "platform/ui/button_script.h"

namespace shop {

class CharacterBuy : public platform::ButtonScript {
public:
    // What a buy does with the not-enough-money indicator.
    enum class AfterBuy {
        RemoveIndicator,      // gone until the shop is opened again
        ShowIndicatorIfShort  // shown when what is left would not buy the character again
    };

    int money = 0;
    platform::ObjectRef play, buy, nomoney;
    int owned = 0;  // the ownership field, named like the key

    void fields(platform::Fields& f) final;
    void TaskOnClick() final;

protected:
    CharacterBuy(const platform::Prefs::Key& key, const char* field, int price, AfterBuy after)
        : key_(key), field_(field), price_(price), after_(after) {}

private:
    const platform::Prefs::Key& key_;
    const char* field_;
    int price_;
    AfterBuy after_;
};

}  // namespace shop
