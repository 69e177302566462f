/*
 * Waits once, then shows the harmful part, which nothing here hides again.
 */
#include "events/enemies/delayed_arming.h"

#include "platform/core/script_registry.h"

namespace events {

platform::Sequence DelayedArming::armLater() {
    co_await wait(0.3f);
    harmfulPart.setActive(true);
}

}  // namespace events

DRIFT_SCRIPT_AS(events, DelayedArming, "dieactiveter");
