#pragma once
// The lagoon's video button: a video watched to the end takes the lock and the price off the
// lagoon's page and starts a lagoon run. It does not buy the lagoon: the page still offers it for
// money.
#include "ads/video_reward.h"

namespace ads {

class LagoonVideoButton final : public VideoReward {
public:
    int videoRun = 0;
    platform::ObjectRef lock, price;

    LagoonVideoButton() : VideoReward("rewardedVideo", true) {}
    void fields(platform::Fields& f) override {
        f("myButton", button);
        f("myPlacementId", placement);
        f("lagoon", videoRun);
        f("lagonlock", lock);
        f("price", price);
    }

private:
    void reward() override;
};

}  // namespace ads
