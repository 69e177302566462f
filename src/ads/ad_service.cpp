#include "ads/ad_service.h"

#include "platform/core/engine.h"
#include "platform/services/rewarded_video.h"
#include "platform/services/settings.h"

namespace ads {

platform::RewardedVideo* service(platform::Engine& engine) {
    return engine.services().ads;
}

void initialize(platform::Engine& engine, bool testMode) {
    auto& s = engine.services();
    if (s.ads && s.settings) s.ads->initialize(s.settings->gameId(), testMode);
}

}  // namespace ads
