#include "menu/panels/watchbestrun.h"

#include "platform/core/engine.h"
#include "platform/core/script_registry.h"
#include "platform/services/replays.h"

namespace menu {

void watchbestrun::start() {
    ButtonScript::start();
    showIfKept();
}

// A run kept at the crash shows the button on the end screen that comes with it.
void watchbestrun::update() {
    showIfKept();
}

void watchbestrun::showIfKept() {
    const auto* replays = engine().services().replays;
    shown.setActive(replays && replays->hasBestRun());
}

void watchbestrun::TaskOnClick() {
    if (auto* replays = engine().services().replays; replays && replays->hasBestRun())
        replays->watchBestRun();
}

}  // namespace menu

DRIFT_SCRIPT(menu, watchbestrun);
