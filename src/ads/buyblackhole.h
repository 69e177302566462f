#pragma once
// The black hole's video button: a video watched to the end opens the black-hole map for good
// ("blackhole" 1 takes the locks off its start button) and starts a run on it.
#include "ads/video_reward.h"

namespace ads {

class buyblackhole final : public VideoReward {
public:
    int blackhole = 0;
    platform::ObjectRef lagonlock, price;

    buyblackhole() : VideoReward("rewardedVideo", true) {}
    void fields(platform::Fields& f) override {
        f("myButton", myButton);
        f("myPlacementId1", placement);
        f("blackhole", blackhole);
        f("lagonlock", lagonlock);
        f("price", price);
    }

private:
    void reward() override;
};

}  // namespace ads
