/*
 * Reaches the engine's rewarded-video service through its service table, where an absent service
 * is a null pointer, and adds rewards to a balance.
 */
#include "ads/ad_service.h"

#include <algorithm>
#include <limits>

#include "platform/core/engine.h"
#include "platform/services/rewarded_video.h"
#include "platform/services/settings.h"

namespace ads {

int addReward(int money, int reward) {
    // The sum is formed in long long because two ints can overflow an int: 2147483647 plus 500 is
    // 2147484147 here and is then clamped back to 2147483647.
    const long long sum = static_cast<long long>(money) + reward;
    return static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
}

platform::RewardedVideo* service(platform::Engine& engine) {
    return engine.services().ads;
}

void initialize(platform::Engine& engine, bool testMode) {
    auto& s = engine.services();
    if (s.ads && s.settings) s.ads->initialize(s.settings->gameId(), testMode);
}

}  // namespace ads
