/*
 * Reads both stored records once, at start, and writes them to their labels; a record stored later
 * does not show until another start.
 */
#include "run/scoring/records.h"

#include <string>

#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "run/scoring/score_text.h"
#include "state/keys.h"

namespace run {

void records::start() {
    maxcoin = prefs().getInt(keys::maxcoin, maxcoin);
    coin.setText(std::to_string(maxcoin));
    maxblock = prefs().getFloat(keys::maxblock, maxblock);
    block.setText(wholeNumberText(maxblock));
}

}  // namespace run

DRIFT_SCRIPT(run, records);
