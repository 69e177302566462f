/*
 * Shared behaviour of the buttons that buy something for good: purchase() decides and writes the
 * keys, and the click then switches the page to match.
 */
#include "shop/common/ownership_button.h"

#include "shop/common/purchase.h"

namespace shop {

void showOwnership(int owned, const platform::ObjectRef& buyGroup,
                   const platform::ObjectRef& playButton) {
    // Without this return a value such as 2 would fail both comparisons below and hide both
    // objects.
    if (owned != 0 && owned != 1) return;
    buyGroup.setActive(owned == 0);
    playButton.setActive(owned == 1);
}

void OwnershipButton::fields(platform::Fields& f) {
    f("yourButton", yourButton);
    f("money", money);
    f("play", playButton);
    f("buy", buyGroup);
    f("nomoney", noMoney);
    // The field takes its name from the key, so each subclass gets its own ownership field without
    // overriding fields().
    f(key_.name(), owned);
}

void OwnershipButton::TaskOnClick() {
    // The shop:: prefix is needed because the member `owned` hides the function of that name.
    if (!purchase(prefs(), key_, price_, shop::owned, money, owned)) {
        noMoney.setActive(true);
        return;
    }
    buyGroup.setActive(false);
    playButton.setActive(true);
    // `money` now holds what is left: with a price of 200, 350 leaves 150 and ShowIndicatorIfShort
    // shows the indicator, while 400 leaves 200 and does not.
    if (afterBuy_ == AfterBuy::RemoveIndicator)
        destroy(noMoney);
    else if (money < price_)
        noMoney.setActive(true);
}

}  // namespace shop
