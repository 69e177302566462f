/*
 * Turns its object about y; `a` at 90 gives 45 degrees in 0.5 s.
 */
#include "run/scenery/rotation1.h"

#include "platform/core/script_registry.h"

namespace run {

void rotation1::update() {
    transform().rotate({0, time().deltaTime * static_cast<float>(a), 0});
}

}  // namespace run

DRIFT_SCRIPT(run, rotation1);
