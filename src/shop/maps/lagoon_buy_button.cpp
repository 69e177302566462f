#include "shop/maps/lagoon_buy_button.h"

#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "state/keys.h"

namespace shop {

void LagoonBuyButton::update() {
    owned = prefs().getInt(keys::lagoonset, owned);
    if (owned == 0) {
        buyGroup.setActive(true);
        playGroup.setActive(false);
    } else if (owned == 1) {
        buyGroup.setActive(false);
        playGroup.setActive(true);
    }
}

void LagoonBuyButton::TaskOnClick() {
    money = prefs().getInt(keys::money, money);
    if (money < kPrice) {
        noMoney.setActive(true);
        return;
    }
    buyGroup.setActive(false);
    playGroup.setActive(true);
    money -= kPrice;
    prefs().setInt(keys::money, money);
    destroy(noMoney);
    prefs().setInt(keys::lagoonset, owned = 1);
}

}  // namespace shop

DRIFT_SCRIPT_AS(shop, LagoonBuyButton, "buylagon");
