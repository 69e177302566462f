#include "shop/upgrades/upgrades_panel.h"

namespace menu {

void UpgradesPanel::fields(platform::Fields& f) {
    f("start0", start0);
    f("shop0", shop0);
    f("miss0", miss0);
    f("upg0", upg0);
    f("sets", sets);
    f("shopupg", shopupg);
    f("magnupg", magnupg);
    f("shieldupg", shieldupg);
    f("scooreupg", scooreupg);
    f("ads", ads);
}

void UpgradesPanel::show(bool open) const {
    for (const auto* o : {&shop0, &miss0, &upg0, &sets, &start0}) o->setActive(!open);
    for (const auto* o : {&shopupg, &magnupg, &shieldupg, &scooreupg, &ads}) o->setActive(open);
}

}  // namespace menu
