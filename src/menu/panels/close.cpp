/*
 * A click deactivates the one wired object; a repeated click asks for the same state again.
 */
#include "menu/panels/close.h"

#include "platform/core/script_registry.h"

namespace menu {

void close::TaskOnClick() {
    closeobject.setActive(false);
}

}  // namespace menu

DRIFT_SCRIPT(menu, close);
