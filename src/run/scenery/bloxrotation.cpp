/*
 * Turns its object about z; with `a` at 90, half a second gives 45 degrees.
 */
#include "run/scenery/bloxrotation.h"

#include "platform/core/script_registry.h"

namespace run {

void bloxrotation::update() {
    transform().rotate({0, 0, time().deltaTime * static_cast<float>(a)});
}

}  // namespace run

DRIFT_SCRIPT(run, bloxrotation);
