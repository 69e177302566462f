/*
 * Contacts without the killenemy tag return early; a match destroys `enemy` first and then
 * switches on `particle`.
 */
#include "events/enemies/killenem.h"

#include "platform/core/script_registry.h"
#include "state/tags.h"

namespace boosters {

void killenem::onContact(platform::Object& other) {
    if (!other.compareTag(tags::killenemy)) return;
    destroy(enemy);
    particle.setActive(true);
}

}  // namespace boosters

DRIFT_SCRIPT(boosters, killenem);
