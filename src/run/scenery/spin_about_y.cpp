/*
 * Turns its object about y by frame time; a negative rate spins it the other way.
 */
#include "run/scenery/spin_about_y.h"

#include "platform/core/script_registry.h"

namespace run {

void SpinAboutY::update() {
    transform().rotate({0, time().deltaTime * static_cast<float>(degreesPerSecond), 0});
}

}  // namespace run

DRIFT_SCRIPT_AS(run, SpinAboutY, "rotation1");
