#include "shop/maps/level_sky.h"

#include "platform/core/engine.h"
#include "platform/core/script_registry.h"

namespace shop {

void LevelSky::start() {
    // An empty field keeps the level's own sky rather than taking the sky away.
    if (redcosmos) engine().environment().sky = redcosmos;
}

}  // namespace shop

DRIFT_SCRIPT_AS(shop, LevelSky, "skyboxes");
