/*
 * Carries a click on a character page into a run: the character is stored first, then the recorded
 * map number is looked up in a table of run levels. The map start buttons write that number, so
 * their constants must match the table's positions.
 */
#include "shop/characters/start1.h"

#include <array>

#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "state/keys.h"
#include "state/level.h"
#include "state/run_purse.h"

namespace shop {
namespace {

// The run level of each map number: default, lagoon, black hole, cyber.
constexpr std::array kRunLevelOfMap{state::level::kRun, state::level::kLagoonRun,
                                    state::level::kBlackHoleRun, state::level::kCyberRun};

}  // namespace

void start1::TaskOnClick() {
    prefs().setInt(keys::selectplayer, selectplayer);
    gamemap = prefs().getInt(keys::gamemap, gamemap);
    // The purse is closed before the map number is checked, so a click that opens no level has
    // still chosen the character and closed the purse.
    state::closeRunPurse(prefs());
    coin = 0;
    // Map 2 opens the black-hole run; -1 or 4 stops here, and "scene" is not written.
    if (gamemap < 0 || gamemap >= static_cast<int>(kRunLevelOfMap.size())) return;
    loadLevel(kRunLevelOfMap[static_cast<std::size_t>(gamemap)]);
    prefs().setInt(keys::scene, scene = 0);
}

}  // namespace shop

DRIFT_SCRIPT(shop, start1);
