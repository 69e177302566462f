/*
 * Activates one of two coins, drawn at start.
 */
#include "run/coins/randomcoin.h"

#include "platform/core/random.h"
#include "platform/core/script_registry.h"

namespace run {

void randomcoin::start() {
    // Gives 0 to 3, never 4, so coin2 needs exactly a 3.
    coinrand = random().range(0, 4);
    if (coinrand <= 2)
        coin1.setActive(true);
    else
        coin2.setActive(true);
}

}  // namespace run

DRIFT_SCRIPT(run, randomcoin);
