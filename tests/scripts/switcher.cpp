/*
 * Applies one preset change to an object, a script or both, when the chosen trigger comes.
 */
#include "switcher.h"

#include "platform/core/script_registry.h"

namespace testkit {

void switcher::fields(platform::Fields& f) {
    f("target", target);
    f("script", script);
    f("active", active);
    f("enable", enable);
    f("when", when);
}

void switcher::update() {
    if (when != "update" || done_) return;
    // Later updates stop at this flag, while clicks act again each time.
    done_ = true;
    act();
}

void switcher::onClick() {
    if (when == "click") act();
}

void switcher::act() {
    if (target) target.setActive(active);
    if (script) script->setEnabled(enable);
}

}  // namespace testkit

DRIFT_SCRIPT(testkit, switcher);
