/*
 * Pays on the click itself: the script initialises the service outside test mode, and a click that
 * finds a video ready shows it and saves the raised balance.
 */
#include "ads/adwatching.h"

#include "ads/ad_service.h"
#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "platform/services/rewarded_video.h"
#include "state/keys.h"

namespace ads {

void adwatching::start() {
    initialize(engine(), false);
    ButtonScript::start();
}

void adwatching::TaskOnClick() {
    auto* ads = service(engine());
    if (!ads || !ads->isReady()) return;
    ads->show();
    // The saved balance is read again at each click because other scripts add to the same key;
    // 1200 saved becomes 1700.
    money = addReward(prefs().getInt(keys::money, money), kReward);
    prefs().setInt(keys::money, money);
}

}  // namespace ads

DRIFT_SCRIPT(ads, adwatching);
