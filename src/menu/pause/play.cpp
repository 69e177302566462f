/*
 * A click brings the run's objects back, hides the pause panel and then restarts time directly or
 * through the countdown.
 */
#include "menu/pause/play.h"

#include "platform/core/script_registry.h"

namespace menu {

void play::TaskOnClick() {
    slider.setActive(true);
    pauzer.setActive(false);
    for (const auto* o : {&inter, &indicator, &levels, &magn, &shield}) o->setActive(true);
    // With a countdown wired, the time scale is not touched here; begin() takes over from this
    // point.
    if (countdown)
        countdown->begin();
    else
        setTimeScale(1);
}

}  // namespace menu

DRIFT_SCRIPT(menu, play);
