/*
 * Takes the collider off the object it touches and raises a stored total that begins at 0.
 */
#include "volumeremover.h"

#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"

namespace testkit {

void volumeremover::onContact(platform::Object& other) {
    other.removeCollider();
    prefs().setInt("removals", prefs().getInt("removals", 0) + 1);
}

}  // namespace testkit

DRIFT_SCRIPT(testkit, volumeremover);
