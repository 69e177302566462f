#include "menu/tutorial/tutorial_timeline.h"

#include "platform/core/script_registry.h"
#include "state/level.h"

namespace menu {

platform::Sequence TutorialTimeline::runHints() {
    co_await wait(1.8f);
    steerHint.setActive(true);
    co_await wait(5.15f);
    setTimeScale(1);
    steerHint.setActive(false);
    co_await wait(1);
    coinsHint.setActive(true);
    avoidHint.setActive(true);
    readyHint.setActive(true);
    co_await wait(0.6f);
    setTimeScale(1);
    // A tutorial replayed after a restart has already lost its music to destroyermus.
    if (music) music->setSurvivesLoads(true);
    loadLevel(state::level::kRun);
}

}  // namespace menu

DRIFT_SCRIPT_AS(menu, TutorialTimeline, "learning1");
