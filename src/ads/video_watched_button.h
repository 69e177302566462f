#pragma once
// The listening video button that pays: 500 added to "money" for its video watched to the end.
#include "ads/video_reward.h"

namespace ads {

class VideoWatchedButton final : public VideoReward {
public:
    static constexpr int kReward = 500;

    int money = 0;

    VideoWatchedButton() : VideoReward("rewardedVideo", false) {}
    void fields(platform::Fields& f) override {
        f("myButton", button);
        f("myPlacementId", placement);
        f("money", money);
    }

private:
    void reward() override;
};

}  // namespace ads
