/*
 * Passes every object that onContact reports to destroy(), whatever its tag.
 */
#include "run/course/sweeper.h"

#include "platform/core/script_registry.h"

namespace run {

void Sweeper::onContact(platform::Object& other) {
    destroy(other.ref());
}

}  // namespace run

DRIFT_SCRIPT_AS(run, Sweeper, "destroyall");
