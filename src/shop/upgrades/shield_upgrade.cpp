/*
 * Joins an upgrade line to the panel that it closes.
 */
#include "shop/upgrades/shield_upgrade.h"

#include "platform/core/input.h"
#include "platform/core/script_registry.h"

namespace shop {

void ShieldUpgrade::fields(platform::Fields& f) {
    UpgradeLine::fields(f);
    panel.fields(f);
}

void ShieldUpgrade::update() {
    if (input().backReleased()) panel.show(false);
    // This override replaces the base update(), so without this call the line would stop showing
    // its level.
    UpgradeLine::update();
}

}  // namespace shop

DRIFT_SCRIPT_AS(shop, ShieldUpgrade, "shieldupgrader");
