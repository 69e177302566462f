/*
 * Polls the device's quality level instead of waiting for a change; with no device service the
 * mark is hidden.
 */
#include "menu/settings/qualitymark.h"

#include "platform/core/engine.h"
#include "platform/core/script_registry.h"
#include "platform/services/device.h"

namespace menu {

void qualitymark::show() {
    const auto* device = engine().services().device;
    mark.setActive(device && device->qualityLevel() == qualitylevel);
}

}  // namespace menu

DRIFT_SCRIPT(menu, qualitymark);
