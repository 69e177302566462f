/*
 * Compares the device's current quality level with this button's own on every call; without a
 * device service the mark is hidden.
 */
#include "menu/settings/quality_mark.h"

#include "platform/core/engine.h"
#include "platform/core/script_registry.h"
#include "platform/services/device.h"

namespace menu {

void QualityMark::show() {
    const auto* device = engine().services().device;
    mark.setActive(device && device->qualityLevel() == level);
}

}  // namespace menu

DRIFT_SCRIPT_AS(menu, QualityMark, "qualitymark");
