#include "menu/pause/restart.h"

#include <string>

#include "platform/core/engine.h"
#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "platform/services/rewarded_video.h"
#include "platform/services/settings.h"
#include "state/keys.h"
#include "state/run_purse.h"

namespace menu {

// The camera rests at this "shaker" value.
constexpr int kShakerAtRest = 5;

void restart::start() {
    ButtonScript::start();
    auto& services = engine().services();
    if (services.ads && services.settings)
        services.ads->initialize(services.settings->gameId(), false);
}

void restart::TaskOnClick() {
    resetRun();
    setTimeScale(1);
    engine().reloadLevel();
    // The reload happens after this frame: these writes land before the new level starts.
    prefs().setInt(keys::shaker, shaker = kShakerAtRest);
    reklama = prefs().getInt(keys::reklama, reklama) + 1;
    prefs().setInt(keys::reklama, reklama);
    prefs().setInt(keys::floortap, floortap = 0);
    showVideoOnFifthRestart();
}

void restart::resetRun() {
    auto& p = prefs();
    p.setInt(keys::mus, mus = 1);
    p.setInt(keys::destroyermusic, destroyermusic = 1);
    p.setInt(keys::mult, mult = 0);
    p.setInt(keys::turbospawner, turbospawner = 0);
    p.setInt(keys::magnitspawner, magnitspawner = 0);
    p.setInt(keys::fly, fly = 0);
    p.setInt(keys::emiss, emiss = 0);
    p.setInt(keys::adsnumber, adsnumber = 0);
    state::closeRunPurse(p);  // a run left from the pause panel keeps the coins it collected
    coin = 0;
}

void restart::showVideoOnFifthRestart() {
    auto* ads = engine().services().ads;
    if (reklama < kRestartsPerVideo || !ads || !ads->isReady()) return;
    ads->show();
    prefs().setInt(keys::reklama, reklama = 0);
    log(std::to_string(reklama));
}

}  // namespace menu

DRIFT_SCRIPT(menu, restart);
