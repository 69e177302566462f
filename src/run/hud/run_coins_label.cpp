#include "run/hud/run_coins_label.h"

#include <string>

#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "state/keys.h"

namespace run {

void RunCoinsLabel::show() {
    coin = prefs().getInt(keys::coin, coin);
    coins.setText(std::to_string(coin));
}

}  // namespace run

DRIFT_SCRIPT_AS(run, RunCoinsLabel, "coin1");
