#include "menu/panels/watch_best_run_button.h"

#include "platform/core/engine.h"
#include "platform/core/script_registry.h"
#include "platform/services/replays.h"

namespace menu {

void WatchBestRunButton::start() {
    ButtonScript::start();
    showIfKept();
}

// A run kept at the crash shows the button on the end screen that comes with it.
void WatchBestRunButton::update() {
    showIfKept();
}

void WatchBestRunButton::showIfKept() {
    const auto* replays = engine().services().replays;
    button.setActive(replays && replays->hasBestRun());
}

void WatchBestRunButton::TaskOnClick() {
    if (auto* replays = engine().services().replays; replays && replays->hasBestRun())
        replays->watchBestRun();
}

}  // namespace menu

DRIFT_SCRIPT_AS(menu, WatchBestRunButton, "watchbestrun");
