/*
 * Remembers the stored best at start and compares the run's stored score with it at each obstacle
 * contact; a strictly higher score has the replay kept.
 */
#include "run/end/best_run_marker.h"

#include "platform/core/engine.h"
#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "platform/services/replays.h"
#include "state/keys.h"
#include "state/tags.h"

namespace run {

void BestRunMarker::start() {
    bestScore = prefs().getFloat(keys::maxblock, bestScore);
}

void BestRunMarker::onContact(platform::Object& other) {
    if (!other.compareTag(tags::die)) return;
    score = prefs().getFloat(keys::floortap, score);
    if (score <= bestScore) return;
    // Raises the mark in memory, so a later crash must beat this score.
    bestScore = score;
    if (auto* replays = engine().services().replays) replays->keepBestRun();
}

}  // namespace run

DRIFT_SCRIPT_AS(run, BestRunMarker, "bestrun");
