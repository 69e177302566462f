/*
 * Ignores contacts that lack the monster tag; on a match it switches on `burst` before it destroys
 * `enemy`.
 */
#include "events/enemies/knock_out_by_monster.h"

#include "platform/core/script_registry.h"
#include "state/tags.h"

namespace events {

void KnockOutByMonster::onContact(platform::Object& other) {
    if (!other.compareTag(tags::monster)) return;
    burst.setActive(true);
    destroy(enemy);
}

}  // namespace events

DRIFT_SCRIPT_AS(events, KnockOutByMonster, "monster");
