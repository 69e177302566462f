/*
 * Ends a run on behalf of the script passed in, using the objects and text in RunEnd. It stops the
 * mover, exchanges the HUD for the end screen and finally pays the coins, leaving the resulting
 * totals in the caller's PurseCache.
 */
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
    // Read after the payment, so the cached money includes it.
    purse.money = prefs.getInt(keys::money, purse.money);
    purse.maxcoin = prefs.getInt(keys::maxcoin, purse.maxcoin);
    // A tie passes too and stores the same value again.
    if (purse.coin >= purse.maxcoin) {
        purse.maxcoin = purse.coin;
        prefs.setInt(keys::maxcoin, purse.maxcoin);
    }
}

}  // namespace

void endRunAt(platform::Script& run, platform::Object* obstacle, const RunEnd& end,
              PurseCache& purse) {
    if (end.mover) end.mover->setEnabled(false);
    end.endScreen.setActive(true);
    end.restartButton.setActive(true);
    end.scoreDisplay.setActive(false);
    end.finalScoreLabel.setText(end.scoreText);
    if (end.continuesUsed == 0) end.continueButton.setActive(true);
    if (end.continuesUsed == 1) end.continueButton.setActive(false);
    // Has to stay above the line that hides the body, which must still be active here.
    CrashJolt::crashed(run, end.body);
    end.body.setActive(false);
    if (obstacle) obstacle->removeCollider();
    end.steerHint.setActive(false);
    end.pauseButton.setActive(false);
    payIn(run.engine().prefs(), end.extra, purse);
}

}  // namespace run
