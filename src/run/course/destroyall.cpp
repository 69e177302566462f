/*
 * Destroys whatever object onContact reports, with no check of its tag.
 */
#include "run/course/destroyall.h"

#include "platform/core/script_registry.h"

namespace run {

void destroyall::onContact(platform::Object& other) {
    destroy(other.ref());
}

}  // namespace run

DRIFT_SCRIPT(run, destroyall);
