/*
 * Pays on the click itself: if the service exists and has a video ready, it shows it and adds
 * kReward to the stored money without waiting for a result.
 */
#include "ads/video_now_button.h"

#include "ads/ad_service.h"
#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "platform/services/rewarded_video.h"
#include "state/keys.h"

namespace ads {

void VideoNowButton::start() {
    initialize(engine(), false);
    ButtonScript::start();
}

void VideoNowButton::TaskOnClick() {
    auto* ads = service(engine());
    if (!ads || !ads->isReady()) return;
    ads->show();
    // The total is read afresh from the store, so money earned elsewhere since the last click is
    // kept.
    money = addReward(prefs().getInt(keys::money, money), kReward);
    prefs().setInt(keys::money, money);
}

}  // namespace ads

DRIFT_SCRIPT_AS(ads, VideoNowButton, "adwatching");
