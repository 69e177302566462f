#include "shop/upgrades/upgrades_panel.h"

namespace shop {

void UpgradesPanel::fields(platform::Fields& f) {
    f("start0", startButtons);
    f("shop0", shopButton);
    f("miss0", missionsButton);
    f("upg0", upgradesButton);
    f("sets", settingsButton);
    f("shopupg", panel);
    f("magnupg", magnetRow);
    f("shieldupg", shieldRow);
    f("scooreupg", scoreRow);
    f("ads", videoButtons);
}

void UpgradesPanel::show(bool open) const {
    for (const auto* o :
         {&shopButton, &missionsButton, &upgradesButton, &settingsButton, &startButtons})
        o->setActive(!open);
    for (const auto* o : {&panel, &magnetRow, &shieldRow, &scoreRow, &videoButtons})
        o->setActive(open);
}

}  // namespace shop
