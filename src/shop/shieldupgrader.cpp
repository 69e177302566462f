/*
 * Adds the menu and panel objects to an upgrade line, and swaps the two groups when the back key
 * is released.
 */
#include "shop/shieldupgrader.h"

#include "platform/core/input.h"
#include "platform/core/script_registry.h"

namespace shop {

void shieldupgrader::fields(platform::Fields& f) {
    // The base binds its own fields; this override would otherwise replace that.
    UpgradeLine::fields(f);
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

void shieldupgrader::update() {
    if (input().backReleased()) {
        for (const auto* o : {&shop0, &miss0, &upg0, &sets, &start0}) o->setActive(true);
        for (const auto* o : {&shopupg, &magnupg, &shieldupg, &scooreupg, &ads})
            o->setActive(false);
    }
    // Runs on every frame, back key or not, to keep the base's update going.
    UpgradeLine::update();
}

}  // namespace shop

DRIFT_SCRIPT(shop, shieldupgrader);
