/*
 * Lets contacts without the killenemy tag pass; otherwise it destroys `enemy` and, as the last
 * step, activates `burst`.
 */
#include "events/enemies/knock_out_on_hit.h"

#include "platform/core/script_registry.h"
#include "state/tags.h"

namespace events {

void KnockOutOnHit::onContact(platform::Object& other) {
    if (!other.compareTag(tags::killenemy)) return;
    destroy(enemy);
    burst.setActive(true);
}

}  // namespace events

DRIFT_SCRIPT_AS(events, KnockOutOnHit, "killenem");
