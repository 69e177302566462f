/*
 * Picks a slot's content with a single draw when it starts: coins by default, a magnet on 0 or a
 * shield on 1, each winner hiding the coins and writing its flag to the store.
 */
#include "boosters/common/randomboosters.h"

#include <string>

#include "platform/core/random.h"
#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "state/keys.h"

namespace boosters {
namespace {

constexpr int kDraws = 33;
constexpr int kMagnetDraw = 0;
constexpr int kShieldDraw = 1;

}  // namespace

void randomboosters::start() {
    magnitspawner = prefs().getInt(keys::magnitspawner, magnitspawner);
    lucky = random().range(0, kDraws);
    coin.setActive(true);
    if (magnitspawner == 0 && lucky == kMagnetDraw) {
        magnit1.setActive(true);
        turbo.setActive(false);
        coin.setActive(false);
        magnitspawner = 1;
        prefs().setInt(keys::magnitspawner, magnitspawner);
    }
    // One draw cannot equal both 0 and 1, so this never undoes a magnet placed just above in the
    // same start.
    if (shieldspawner == 0 && lucky == kShieldDraw) {
        shield.setActive(true);
        magnit1.setActive(false);
        coin.setActive(false);
        shieldspawner = 1;
        prefs().setInt(keys::shieldspawner, shieldspawner);
    }
    log(std::to_string(lucky));
}

}  // namespace boosters

DRIFT_SCRIPT(boosters, randomboosters);
