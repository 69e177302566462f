/*
 * Turns its object about z by frame time; a rate of 0 leaves it still.
 */
#include "run/scenery/spin_about_z.h"

#include "platform/core/script_registry.h"

namespace run {

void SpinAboutZ::update() {
    transform().rotate({0, 0, time().deltaTime * static_cast<float>(degreesPerSecond)});
}

}  // namespace run

DRIFT_SCRIPT_AS(run, SpinAboutZ, "bloxrotation");
