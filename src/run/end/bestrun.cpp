/*
 * Loads the best score once, then at each obstacle contact keeps the replay if the run's stored
 * score is higher.
 */
#include "run/end/bestrun.h"

#include "platform/core/engine.h"
#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "platform/services/replays.h"
#include "state/keys.h"
#include "state/tags.h"

namespace run {

void bestrun::start() {
    maxblock = prefs().getFloat(keys::maxblock, maxblock);
}

void bestrun::onContact(platform::Object& other) {
    if (!other.compareTag(tags::die)) return;
    floortap = prefs().getFloat(keys::floortap, floortap);
    if (floortap <= maxblock) return;
    // After a kept run of 50, another crash at 50 keeps nothing.
    maxblock = floortap;
    if (auto* replays = engine().services().replays) replays->keepBestRun();
}

}  // namespace run

DRIFT_SCRIPT(run, bestrun);
