#pragma once
// A buy button for something bought for good (a character, the lagoon). A click buys it when
// "money" covers its price: the page's buy group goes, its play button comes, and "money" is
// written before the ownership key. With too little money the click writes nothing and shows the
// page's not-enough-money indicator. The buy group hiding itself is what keeps a second click
// from charging again.
#include "platform/prefs/prefs.h"
#include "platform/ui/button_script.h"

namespace shop {

// What a buy does with the not-enough-money indicator.
enum class AfterBuy {
    RemoveIndicator,      // gone until the shop is opened again
    ShowIndicatorIfShort  // shown when what is left would not buy the item again
};

// The page of something bought for good, following its ownership key: the buy group while the
// key holds 0, the play button once it holds 1; any other value leaves the page as it is.
void showOwnership(int owned, const platform::ObjectRef& buyGroup,
                   const platform::ObjectRef& playButton);

class OwnershipButton : public platform::ButtonScript {
public:
    int money = 0;
    platform::ObjectRef playButton, buyGroup, noMoney;
    int owned = 0;  // the ownership field, named like the key

    void fields(platform::Fields& f) final;
    void TaskOnClick() final;

protected:
    OwnershipButton(const platform::Prefs::Key& key, int price, AfterBuy afterBuy)
        : key_(key), price_(price), afterBuy_(afterBuy) {}

private:
    const platform::Prefs::Key& key_;
    int price_;
    AfterBuy afterBuy_;
};

}  // namespace shop
