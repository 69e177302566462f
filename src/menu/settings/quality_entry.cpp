/*
 * Hands this entry's level to the device service before the reload; without that service the list
 * still closes and the level reloads.
 */
#include "menu/settings/quality_entry.h"

#include "platform/core/engine.h"
#include "platform/core/script_registry.h"
#include "platform/services/device.h"

namespace menu {

void QualityEntry::TaskOnClick() {
    if (auto* device = engine().services().device) device->setQualityLevel(level);
    okButton.setActive(true);
    list.setActive(false);
    engine().reloadLevel();
}

}  // namespace menu

DRIFT_SCRIPT_AS(menu, QualityEntry, "graphics");
