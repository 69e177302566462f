/*
 * Carries out a character purchase with the key, price and indicator rule that each subclass
 * passes to the constructor.
 */
#include "shop/characters/character_buy.h"

#include "state/keys.h"

namespace shop {

void CharacterBuy::fields(platform::Fields& f) {
    f("yourButton", yourButton);
    f("money", money);
    f("play", play);
    f("buy", buy);
    f("nomoney", nomoney);
    f(field_, owned);
}

void CharacterBuy::TaskOnClick() {
    money = prefs().getInt(keys::money, money);
    // Money equal to the price is enough: 500 buys the helix and leaves 0.
    if (money < price_) {
        nomoney.setActive(true);
        return;
    }
    buy.setActive(false);
    play.setActive(true);
    owned = 1;
    money -= price_;
    prefs().setInt(keys::money, money);
    prefs().setInt(key_, owned);
    // `money` is already reduced here: a chest bought with 200000 leaves 50000, below 150000, so
    // the indicator shows.
    if (after_ == AfterBuy::RemoveIndicator)
        destroy(nomoney);
    else if (money < price_)
        nomoney.setActive(true);
}

}  // namespace shop
