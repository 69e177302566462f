#include "run/end/run_end.h"

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/script.h"
#include "platform/prefs/prefs.h"
#include "run/camera/crash_jolt.h"
#include "state/keys.h"
#include "state/run_purse.h"

namespace run {
namespace {

void payIn(platform::Prefs& prefs, std::int64_t extra, PurseCache& purse) {
    purse.coin = state::payRunCoins(prefs, extra);
    purse.money = prefs.getInt(keys::money, purse.money);
    purse.maxcoin = prefs.getInt(keys::maxcoin, purse.maxcoin);
    if (purse.coin >= purse.maxcoin) {
        purse.maxcoin = purse.coin;
        prefs.setInt(keys::maxcoin, purse.maxcoin);
    }
}

}  // namespace

void endRunAt(platform::Script& run, platform::Object* obstacle, const RunEnd& end,
              PurseCache& purse) {
    if (end.mover) end.mover->setEnabled(false);
    end.diebutton.setActive(true);
    end.diebutton2.setActive(true);
    end.score.setActive(false);
    end.diescoretext.setText(end.scoreText);
    if (end.adsnumber == 0) end.ad.setActive(true);
    if (end.adsnumber == 1) end.ad.setActive(false);
    CrashJolt::crashed(run, end.cyl);
    end.cyl.setActive(false);
    if (obstacle) obstacle->removeCollider();
    end.numscore1.setActive(false);
    end.pause.setActive(false);
    payIn(run.engine().prefs(), end.extra, purse);
}

}  // namespace run
