/*
 * Keeps an upgrade line's marks and prices in step with its stored level. A click reads a fresh
 * offer, pays for one level, writes money and level, and redraws at once.
 */
#include "shop/upgrades/upgrade_line.h"

#include "state/keys.h"

namespace shop {

void UpgradeLine::fields(platform::Fields& f) {
    f("yourButton", yourButton);
    f("inter", row);
    f("upgrader", upgradeButton);
    f("m100", mark1);
    f("m200", mark2);
    f("m300", mark3);
    f("m400", mark4);
    f("m500", mark5);
    f("t100", price1);
    f("t200", price2);
    f("t300", price3);
    f("t400", price4);
    f("t500", hiddenAtTop);
    f("money", money);
    f(field_, level);
}

void UpgradeLine::showLevel() {
    level = prefs().getInt(key_, level);
    if (level < 1 || level > kTopLevel) return;
    const std::array marks{&mark2, &mark3, &mark4, &mark5};
    const std::array prices{&price1, &price2, &price3, &price4, &hiddenAtTop};
    // Starts from the first mark each time, so a level read from the store shows its earlier marks
    // too. Level 2 shows m200 and m300 and hides t100 and t200.
    for (int i = 0; i < level; ++i) marks[static_cast<std::size_t>(i)]->setActive(true);
    // The top level also takes t500 away: there is nothing left to buy.
    const int gone = level == kTopLevel ? kTopLevel + 1 : level;
    for (int i = 0; i < gone; ++i) prices[static_cast<std::size_t>(i)]->setActive(false);
}

UpgradeLine::Offer UpgradeLine::offer() const {
    Offer o{prefs().getInt(key_, level), prefs().getInt(keys::money, money), std::nullopt};
    // Level 0 gets the price of level 1, the first in the array; the range check keeps the index
    // between 0 and 3.
    if (o.level >= 0 && o.level < kTopLevel) o.price = priceOf(o.level + 1);
    return o;
}

void UpgradeLine::TaskOnClick() {
    const Offer now = offer();
    money = now.money;
    level = now.level;
    // The fields already hold the fresh values here, even when nothing is bought.
    if (!now.price || money < *now.price) return;
    money -= *now.price;
    level += 1;
    prefs().setInt(keys::money, money);
    prefs().setInt(key_, level);
    showLevel();
}

}  // namespace shop
