/*
 * Turns the stored run coin count into label text, and keeps the last count as the fallback for
 * the next read.
 */
#include "run/hud/run_coins_label.h"

#include <string>

#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "state/keys.h"

namespace run {

void RunCoinsLabel::show() {
    runCoins = prefs().getInt(keys::coin, runCoins);
    label.setText(std::to_string(runCoins));
}

}  // namespace run

DRIFT_SCRIPT_AS(run, RunCoinsLabel, "coin1");
