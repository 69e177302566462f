#include "menu/pause/restart_button.h"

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

void RestartButton::start() {
    ButtonScript::start();
    auto& services = engine().services();
    if (services.ads && services.settings)
        services.ads->initialize(services.settings->gameId(), false);
}

void RestartButton::TaskOnClick() {
    resetRun();
    setTimeScale(1);
    engine().reloadLevel();
    // The reload happens after this frame: these writes land before the new level starts.
    prefs().setInt(keys::shaker, shaker = kShakerAtRest);
    restartsSinceVideo = prefs().getInt(keys::reklama, restartsSinceVideo) + 1;
    prefs().setInt(keys::reklama, restartsSinceVideo);
    prefs().setInt(keys::floortap, floortap = 0);
    showVideoOnFifthRestart();
}

void RestartButton::resetRun() {
    auto& p = prefs();
    p.setInt(keys::mus, runMusic = 1);
    p.setInt(keys::destroyermusic, pastIntro = 1);
    p.setInt(keys::mult, doubling = 0);
    p.setInt(keys::turbospawner, turbospawner = 0);
    p.setInt(keys::magnitspawner, magnitspawner = 0);
    p.setInt(keys::fly, fly = 0);
    p.setInt(keys::emiss, effects = 0);
    p.setInt(keys::adsnumber, adsnumber = 0);
    state::closeRunPurse(p);  // a run left from the pause panel keeps the coins it collected
    runCoins = 0;
}

void RestartButton::showVideoOnFifthRestart() {
    auto* ads = engine().services().ads;
    if (restartsSinceVideo < kRestartsPerVideo || !ads || !ads->isReady()) return;
    ads->show();
    prefs().setInt(keys::reklama, restartsSinceVideo = 0);
    log(std::to_string(restartsSinceVideo));
}

}  // namespace menu

DRIFT_SCRIPT_AS(menu, RestartButton, "restart");
