#include "menu/tutorial/learning1.h"

#include "platform/core/script_registry.h"
#include "state/level.h"

namespace menu {

platform::Sequence learning1::learn() {
    co_await wait(1.8f);
    but.setActive(true);
    co_await wait(5.15f);
    setTimeScale(1);
    but.setActive(false);
    co_await wait(1);
    exp1.setActive(true);
    expl2.setActive(true);
    but2.setActive(true);
    co_await wait(0.6f);
    setTimeScale(1);
    // A tutorial replayed after a restart has already lost its music to destroyermus.
    if (music) music->setSurvivesLoads(true);
    loadLevel(state::level::kRun);
}

}  // namespace menu

DRIFT_SCRIPT(menu, learning1);
