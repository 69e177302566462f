/*
 * Registers the black hole's immediate video button under the name "blackholebuy"; VideoMapButton
 * supplies the behaviour.
 */
#include "shop/maps/black_hole_instant_video.h"

#include "platform/core/script_registry.h"

DRIFT_SCRIPT_AS(shop, BlackHoleInstantVideo, "blackholebuy");
