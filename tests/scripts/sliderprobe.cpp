/*
 * Registers `Changed` by name among the fields, so an event wired to that name can pass its float
 * to the store.
 */
#include "sliderprobe.h"

#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"

namespace testkit {

void sliderprobe::fields(platform::Fields& f) {
    f("journal", journal);
    f.method("Changed", [this](float v) { Changed(v); });
}

void sliderprobe::Changed(float value) {
    prefs().setFloat("slider.value", value);
    note(engine(), journal, "slider.changed");
}

}  // namespace testkit

DRIFT_SCRIPT(testkit, sliderprobe);
