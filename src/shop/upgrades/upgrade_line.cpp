#include "shop/upgrades/upgrade_line.h"

#include "state/keys.h"

namespace shop {

void UpgradeLine::fields(platform::Fields& f) {
    f("yourButton", yourButton);
    f("inter", inter);
    f("upgrader", upgrader);
    f("m100", m100);
    f("m200", m200);
    f("m300", m300);
    f("m400", m400);
    f("m500", m500);
    f("t100", t100);
    f("t200", t200);
    f("t300", t300);
    f("t400", t400);
    f("t500", t500);
    f("money", money);
    f(field_, level);
}

void UpgradeLine::showLevel() {
    level = prefs().getInt(key_, level);
    if (level < 1 || level > kTopLevel) return;
    const std::array marks{&m200, &m300, &m400, &m500};
    const std::array prices{&t100, &t200, &t300, &t400, &t500};
    for (int i = 0; i < level; ++i) marks[static_cast<std::size_t>(i)]->setActive(true);
    // The top level also takes t500 away: there is nothing left to buy.
    const int gone = level == kTopLevel ? kTopLevel + 1 : level;
    for (int i = 0; i < gone; ++i) prices[static_cast<std::size_t>(i)]->setActive(false);
}

UpgradeLine::Offer UpgradeLine::offer() const {
    Offer o{prefs().getInt(key_, level), prefs().getInt(keys::money, money), std::nullopt};
    if (o.level >= 0 && o.level < kTopLevel) o.price = priceOf(o.level + 1);
    return o;
}

void UpgradeLine::TaskOnClick() {
    const Offer now = offer();
    money = now.money;
    level = now.level;
    if (!now.price || money < *now.price) return;
    money -= *now.price;
    level += 1;
    prefs().setInt(keys::money, money);
    prefs().setInt(key_, level);
    showLevel();
}

}  // namespace shop
