/*
 * Reads the rocket stock once at the start, so later changes do not reach the label; a sequence
 * started first hides the panel after `destroytime`, whatever the stock was.
 */
#include "boosters/destroyertime1.h"

#include <string>

#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "state/keys.h"

namespace boosters {

void destroyertime1::start() {
    startSequence(ExampleCoroutine());
    rocket = prefs().getInt(keys::rocket, rocket);
    // An empty stock keeps the label's own text.
    if (rocket <= 0)
        but.setActive(false);
    else
        rock.setText(std::to_string(rocket));
}

platform::Sequence destroyertime1::ExampleCoroutine() {
    co_await wait(destroytime);
    object().setActive(false);
}

}  // namespace boosters

DRIFT_SCRIPT(boosters, destroyertime1);
