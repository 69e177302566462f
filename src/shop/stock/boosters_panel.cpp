/*
 * Binds the panel's objects to their level names and switches them all together, so no part is
 * left behind.
 */
#include "shop/stock/boosters_panel.h"

namespace shop {

void BoostersPanel::fields(platform::Fields& f) {
    f("but", backdrop);
    f("parts", parts);
    f("back", backButton);
}

void BoostersPanel::show(bool shown) const {
    backdrop.setActive(shown);
    for (const auto& part : parts) part.setActive(shown);
    backButton.setActive(shown);
}

}  // namespace shop
