/*
 * Reads the stored tutorial value and shows one button set while hiding the other.
 */
#include "menu/panels/menu_button_sets.h"

#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "state/keys.h"

namespace menu {

void MenuButtonSets::showButtonSet() {
    // The field's current value is passed as the default. A result other than 0 or 1 matches
    // neither test and leaves both sets as they were.
    tutorialStarted = prefs().getInt(keys::startlearning, tutorialStarted);
    if (tutorialStarted == 0) showFirstSet(true);
    if (tutorialStarted == 1) showFirstSet(false);
}

void MenuButtonSets::showFirstSet(bool first) {
    firstSet.show(first);
    secondSet.show(!first);
}

}  // namespace menu

DRIFT_SCRIPT_AS(menu, MenuButtonSets, "starting");
