#pragma once
// The black hole's video button: a video watched to the end opens the black-hole map for good
// ("blackhole" 1 takes the locks off its start button) and starts a run on it.
#include "ads/video_reward.h"

namespace ads {

class BlackHoleVideoButton final : public VideoReward {
public:
    int opened = 0;
    platform::ObjectRef lock, price;

    BlackHoleVideoButton() : VideoReward("rewardedVideo", true) {}
    void fields(platform::Fields& f) override {
        f("myButton", button);
        f("myPlacementId1", placement);
        f("blackhole", opened);
        f("lagonlock", lock);
        f("price", price);
    }

private:
    void reward() override;
};

}  // namespace ads
