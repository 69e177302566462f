/*
 * Every update overwrites the previous frame's clock values in the preferences. The two running
 * times are narrowed to float, so they lose fine digits as they grow.
 */
#include "clock.h"

#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"

namespace testkit {

void clock::update() {
    const platform::Time& t = time();
    prefs().setFloat("clock.time", static_cast<float>(t.time));
    prefs().setFloat("clock.dt", t.deltaTime);
    prefs().setFloat("clock.unscaledTime", static_cast<float>(t.unscaledTime));
    prefs().setFloat("clock.unscaledDt", t.unscaledDeltaTime);
    prefs().setInt("clock.frame", static_cast<int>(t.frameCount));
}

}  // namespace testkit

DRIFT_SCRIPT(testkit, clock);
