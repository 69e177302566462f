/*
 * Destroys a touching object if it carries tags::die and leaves other objects alone.
 */
#include "run/course/destroyer.h"

#include "platform/core/script_registry.h"
#include "state/tags.h"

namespace run {

void destroyer::onContact(platform::Object& other) {
    if (other.compareTag(tags::die)) destroy(other.ref());
}

}  // namespace run

DRIFT_SCRIPT(run, destroyer);
