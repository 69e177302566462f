/*
 * Shows one of two objects according to a stored flag, read again every frame so that a change
 * shows without any call to this script.
 */
#include "run/scenery/person.h"

#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "state/keys.h"

namespace run {

void person::update() {
    emiss = prefs().getInt(keys::emiss, emiss);
    if (emiss == 0) {
        per1.setActive(true);
        per2.setActive(false);
    } else if (emiss == 1) {
        per1.setActive(false);
        per2.setActive(true);
    }
}

}  // namespace run

DRIFT_SCRIPT(run, person);
