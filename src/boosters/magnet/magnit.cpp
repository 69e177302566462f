/*
 * Ends a magnet period: the stored level picks the wait, after which `justcoin` takes over from
 * `magnitcoin` again, the level's object is hidden and two stored flags are cleared.
 */
#include "boosters/magnet/magnit.h"

#include "boosters/common/booster_period.h"
#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "state/keys.h"

namespace boosters {

void magnit::fields(platform::Fields& f) {
    f("justcoin", justcoin);
    f("magnitcoin", magnitcoin);
    f("magn10", magn10);
    f("magn15", magn15);
    f("magn25", magn25);
    f("magn40", magn40);
    f("magn60", magn60);
}

platform::Sequence magnit::ExampleCoroutine() {
    magn = prefs().getInt(keys::magn, magn);
    // The local holds on to the level this wait began with, since another run would overwrite the
    // member.
    const int level = magn;
    const auto seconds = boosterSeconds(level);
    // A level without a period changes nothing, the stored flags included.
    if (!seconds) co_return;
    co_await wait(*seconds);
    justcoin.setActive(true);
    magnitcoin.setActive(false);
    setLevelObjectActive(level, false, magn10, magn15, magn25, magn40, magn60);
    emiss = 0;
    prefs().setInt(keys::emiss, emiss);
    magnitspawner = 0;
    prefs().setInt(keys::magnitspawner, magnitspawner);
}

}  // namespace boosters

DRIFT_SCRIPT(boosters, magnit);
