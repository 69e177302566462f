/*
 * Filters contacts by the monster tag, switches on `particle` and only then destroys `mon`.
 */
#include "events/enemies/monster.h"

#include "platform/core/script_registry.h"
#include "state/tags.h"

namespace boosters {

void monster::onContact(platform::Object& other) {
    if (!other.compareTag(tags::monster)) return;
    particle.setActive(true);
    destroy(mon);
}

}  // namespace boosters

DRIFT_SCRIPT(boosters, monster);
