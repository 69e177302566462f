/*
 * Ends a pick-up on contact: either of two tags leads to burst(), which shows `part` before
 * destroying `booster`.
 */
#include "boosters/common/magnitpart.h"

#include "platform/core/script_registry.h"
#include "state/tags.h"

namespace boosters {

void magnitpart::onContact(platform::Object& other) {
    if (other.compareTag(tags::magn)) burst();
    if (other.compareTag(tags::flyy)) burst();
}

void magnitpart::burst() {
    part.setActive(true);
    destroy(booster);
}

}  // namespace boosters

DRIFT_SCRIPT(boosters, magnitpart);
