/*
 * Applies this entry's quality level when there is a device service; the list closes and the level
 * reloads either way.
 */
#include "menu/settings/graphics.h"

#include "platform/core/engine.h"
#include "platform/core/script_registry.h"
#include "platform/services/device.h"

namespace menu {

void graphics::TaskOnClick() {
    if (auto* device = engine().services().device) device->setQualityLevel(qualitylevel);
    ok.setActive(true);
    grap.setActive(false);
    engine().reloadLevel();
}

}  // namespace menu

DRIFT_SCRIPT(menu, graphics);
