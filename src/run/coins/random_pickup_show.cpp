/*
 * Draws once at start and activates one of two objects.
 */
#include "run/coins/random_pickup_show.h"

#include "platform/core/random.h"
#include "platform/core/script_registry.h"

namespace run {

void RandomPickupShow::start() {
    // The upper end is excluded: 0, 1 and 2 show the usual object, 3 the rare one.
    draw = random().range(0, 4);
    if (draw <= 2)
        usual.setActive(true);
    else
        rare.setActive(true);
}

}  // namespace run

DRIFT_SCRIPT_AS(run, RandomPickupShow, "randomcoin");
