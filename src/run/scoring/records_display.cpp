/*
 * Fills the two record labels from the preferences at start. The members double as defaults, so a
 * key that was never stored shows as "0".
 */
#include "run/scoring/records_display.h"

#include <string>

#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "run/scoring/score_text.h"
#include "state/keys.h"

namespace run {

void RecordsDisplay::start() {
    mostCoins = prefs().getInt(keys::maxcoin, mostCoins);
    mostCoinsLabel.setText(std::to_string(mostCoins));
    bestScore = prefs().getFloat(keys::maxblock, bestScore);
    bestScoreLabel.setText(wholeNumberText(bestScore));
}

}  // namespace run

DRIFT_SCRIPT_AS(run, RecordsDisplay, "records");
