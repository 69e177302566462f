/*
 * A click always opens and never toggles: a second one leaves `langg` shown and `ok` hidden.
 */
#include "menu/langon.h"

#include "platform/core/script_registry.h"

namespace menu {

void langon::start() {
    yourButton->onClick.addListener(object().ref(), [this] { TaskOnClick(); });
}

void langon::TaskOnClick() {
    langg.setActive(true);
    ok.setActive(false);
}

}  // namespace menu

DRIFT_SCRIPT(menu, langon);
