/*
 * Registers the cyber map's immediate video button under "cyberbuy"; VideoMapButton supplies the
 * behaviour.
 */
#include "shop/maps/cyber_instant_video.h"

#include "platform/core/script_registry.h"

DRIFT_SCRIPT_AS(shop, CyberInstantVideo, "cyberbuy");
