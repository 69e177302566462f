#pragma once
// The rewarded-video service as the game's scripts reach it.
namespace platform {
class Engine;
class RewardedVideo;
}  // namespace platform

namespace ads {

// "money" plus a reward, kept within the int range however much there is.
int addReward(int money, int reward);

// The service, or nullptr where the engine has none.
platform::RewardedVideo* service(platform::Engine& engine);

// Initialises the service with the game's identifier from the settings; does nothing without a
// service or settings.
void initialize(platform::Engine& engine, bool testMode);

}  // namespace ads
