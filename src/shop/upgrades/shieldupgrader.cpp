/*
 * Adds the panel and its back key handling to an upgrade line.
 */
#include "shop/upgrades/shieldupgrader.h"

#include "platform/core/input.h"
#include "platform/core/script_registry.h"

namespace shop {

void shieldupgrader::fields(platform::Fields& f) {
    UpgradeLine::fields(f);
    panel.fields(f);
}

void shieldupgrader::update() {
    if (input().backReleased()) panel.show(false);
    // Keeps the base's own update running, whether or not the key was released.
    UpgradeLine::update();
}

}  // namespace shop

DRIFT_SCRIPT(shop, shieldupgrader);
