#include "events/enemies/knock_out_by_monster.h"

#include "platform/core/script_registry.h"
#include "state/tags.h"

namespace events {

void KnockOutByMonster::onContact(platform::Object& other) {
    if (!other.compareTag(tags::monster)) return;
    particle.setActive(true);
    destroy(mon);
}

}  // namespace events

DRIFT_SCRIPT_AS(events, KnockOutByMonster, "monster");
