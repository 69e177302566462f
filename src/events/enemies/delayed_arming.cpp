#include "events/enemies/delayed_arming.h"

#include "platform/core/script_registry.h"

namespace events {

platform::Sequence DelayedArming::ExampleCoroutine() {
    co_await wait(0.3f);
    activ.setActive(true);
}

}  // namespace events

DRIFT_SCRIPT_AS(events, DelayedArming, "dieactiveter");
