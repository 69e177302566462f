/*
 * Ends a pick-up on contact: either tag leads to burst(), which shows the effect before destroying
 * the body. Registered as "magnitpart".
 */
#include "boosters/common/pickup_burst.h"

#include "platform/core/script_registry.h"
#include "state/tags.h"

namespace boosters {

void PickupBurst::onContact(platform::Object& other) {
    if (other.compareTag(tags::magn)) burst();
    if (other.compareTag(tags::flyy)) burst();
}

void PickupBurst::burst() {
    burstEffect.setActive(true);
    destroy(body);
}

}  // namespace boosters

DRIFT_SCRIPT_AS(boosters, PickupBurst, "magnitpart");
