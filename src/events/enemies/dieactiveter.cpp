/*
 * Shows `activ` after a single wait of 0.3 game seconds.
 */
#include "events/enemies/dieactiveter.h"

#include "platform/core/script_registry.h"

namespace boosters {

platform::Sequence dieactiveter::ExampleCoroutine() {
    co_await wait(0.3f);
    activ.setActive(true);
}

}  // namespace boosters

DRIFT_SCRIPT(boosters, dieactiveter);
