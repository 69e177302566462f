/*
 * Binds the panel's objects to their level field names and switches them as one group, always
 * opposite to the main menu buttons.
 */
#include "shop/upgrades/upgrades_panel.h"

namespace shop {

void UpgradesPanel::fields(platform::Fields& f) {
    mainButtons.fields(f, {"start0", "shop0", "miss0", "upg0", "sets"});
    f("shopupg", panel);
    f("magnupg", magnetRow);
    f("shieldupg", shieldRow);
    f("scooreupg", scoreRow);
    f("ads", videoButtons);
}

void UpgradesPanel::show(bool open) const {
    mainButtons.show(!open);
    for (const auto* o : {&panel, &magnetRow, &shieldRow, &scoreRow, &videoButtons})
        o->setActive(open);
}

}  // namespace shop
