#pragma once
// The cyber map's video button: a video watched to the end opens the cyber map for good
// ("cyber" 1 takes the locks off its start button) and starts a run on it.
#include "ads/video_reward.h"

namespace ads {

class CyberVideoButton final : public VideoReward {
public:
    int opened = 0;
    platform::ObjectRef lock, price;

    CyberVideoButton() : VideoReward("rewardedVideo3", true) {}
    void fields(platform::Fields& f) override {
        f("myButton", button);
        f("myPlacementId2", placement);
        f("cyber", opened);
        f("cyberlock", lock);
        f("price", price);
    }

private:
    void reward() override;
};

}  // namespace ads
