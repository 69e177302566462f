/*
 * Stores the page's character, closes the run purse, then picks the run level by using the
 * "gamemap" number as an index into `kRunLevelOfMap`.
 */
#include "shop/characters/play_as_character_button.h"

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

void PlayAsCharacterButton::TaskOnClick() {
    prefs().setInt(keys::selectplayer, character);
    map = prefs().getInt(keys::gamemap, map);
    state::closeRunPurse(prefs());
    runCoins = 0;
    // By now the character is stored and the purse closed, so a map of 4 still changes the
    // character but opens no level and leaves "scene" alone.
    if (map < 0 || map >= static_cast<int>(kRunLevelOfMap.size())) return;
    loadLevel(kRunLevelOfMap[static_cast<std::size_t>(map)]);
    // Zeroes the field and the stored key together.
    prefs().setInt(keys::scene, scene = 0);
}

}  // namespace shop

DRIFT_SCRIPT_AS(shop, PlayAsCharacterButton, "start1");
