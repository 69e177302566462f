/*
 * Reads the doubler stock once at the start to choose between hiding the button and filling the
 * label, while a sequence begun beforehand hides the whole panel after `destroytime`.
 */
#include "boosters/destroyertime.h"

#include <string>

#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "state/keys.h"

namespace boosters {

void destroyertime::start() {
    startSequence(ExampleCoroutine());
    coinmult = prefs().getInt(keys::coinmult, coinmult);
    if (coinmult <= 0)
        but.setActive(false);
    else
        mon.setText(std::to_string(coinmult));
}

platform::Sequence destroyertime::ExampleCoroutine() {
    co_await wait(destroytime);
    object().setActive(false);
}

}  // namespace boosters

DRIFT_SCRIPT(boosters, destroyertime);
