/*
 * Reads the stored choice and gives the two groups of five buttons opposite states, so one shows
 * while the other is hidden.
 */
#include "menu/panels/starting.h"

#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "state/keys.h"

namespace menu {

void starting::showButtonSet() {
    // The field serves as the default; a value other than 0 or 1 changes neither group.
    startlearning = prefs().getInt(keys::startlearning, startlearning);
    if (startlearning == 0) showFirstSet(true);
    if (startlearning == 1) showFirstSet(false);
}

void starting::showFirstSet(bool first) {
    for (const auto* o : {&start0, &shop0, &miss0, &upg0, &set0}) o->setActive(first);
    for (const auto* o : {&set1, &start1, &shop1, &miss1, &upg1}) o->setActive(!first);
}

}  // namespace menu

DRIFT_SCRIPT(menu, starting);
