/*
 * Adds kReward to the stored money once the base class reports this button's video finished,
 * reading the total afresh before writing it.
 */
#include "ads/video_watched_button.h"

#include "ads/ad_service.h"
#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "state/keys.h"

namespace ads {

void VideoWatchedButton::reward() {
    money = addReward(prefs().getInt(keys::money, money), kReward);
    prefs().setInt(keys::money, money);
}

}  // namespace ads

DRIFT_SCRIPT_AS(ads, VideoWatchedButton, "adwatching2");
