/*
 * Registers the click handler in `start`; each click deactivates `closeobject`, and nothing here
 * reactivates it.
 */
#include "menu/close.h"

#include "platform/core/script_registry.h"

namespace menu {

void close::start() {
    yourButton->onClick.addListener(object().ref(), [this] { TaskOnClick(); });
}

void close::TaskOnClick() {
    closeobject.setActive(false);
}

}  // namespace menu

DRIFT_SCRIPT(menu, close);
