/*
 * The draws come in a fixed order, integer first, so one seed always gives the same pair.
 */
#include "dice.h"

#include "platform/core/random.h"
#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"

namespace testkit {

void dice::start() {
    prefs().setInt("dice.roll", random().range(0, 1 << 30));
    prefs().setFloat("dice.unit", random().value());
}

}  // namespace testkit

DRIFT_SCRIPT(testkit, dice);
