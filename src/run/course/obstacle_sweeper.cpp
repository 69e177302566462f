/*
 * Tests the tag of each object that makes contact and destroys it when that is tags::die.
 */
#include "run/course/obstacle_sweeper.h"

#include "platform/core/script_registry.h"
#include "state/tags.h"

namespace run {

void ObstacleSweeper::onContact(platform::Object& other) {
    if (other.compareTag(tags::die)) destroy(other.ref());
}

}  // namespace run

DRIFT_SCRIPT_AS(run, ObstacleSweeper, "destroyer");
