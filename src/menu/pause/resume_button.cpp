/*
 * Swaps the pause panel for the run's display before starting the countdown, whose update does not
 * count while that panel is active.
 */
#include "menu/pause/resume_button.h"

#include "platform/core/script_registry.h"

namespace menu {

void ResumeButton::TaskOnClick() {
    slider.setActive(true);
    pausePanel.setActive(false);
    for (const auto* o : {&score, &indicators, &levelBadge, &magnetIndicator, &shieldIndicator})
        o->setActive(true);
    if (countdown)
        countdown->begin();
    else
        setTimeScale(1);
}

}  // namespace menu

DRIFT_SCRIPT_AS(menu, ResumeButton, "play");
