/*
 * Registers its own click listener at start; a click then hides the first page object and shows
 * the second.
 */
#include "menu/nextpage.h"

#include "platform/core/script_registry.h"

namespace menu {

void nextpage::start() {
    yourButton->onClick.addListener(object().ref(), [this] { TaskOnClick(); });
}

void nextpage::TaskOnClick() {
    firstpage.setActive(false);
    secondpage.setActive(true);
}

}  // namespace menu

DRIFT_SCRIPT(menu, nextpage);
