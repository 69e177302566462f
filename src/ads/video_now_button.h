#pragma once
// The immediate video button that pays: when the default video is ready a click shows it and
// adds 500 to "money" at once, whatever the video's outcome. Nothing happens while none is ready.
#include <string>

#include "platform/ui/button_script.h"

namespace ads {

class VideoNowButton final : public platform::ButtonScript {
public:
    static constexpr int kReward = 500;

    std::string placement = "rewardedVideo";  // not used: the button shows the default video
    int money = 0;

    void fields(platform::Fields& f) override {
        f("myPlacementId", placement);
        f("yourButton", yourButton);
        f("money", money);
    }
    void start() override;
    void TaskOnClick() override;
};

}  // namespace ads
