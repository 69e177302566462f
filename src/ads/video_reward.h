#pragma once
// What the listening video buttons share. The button on the script's own object shows the
// script's placement; it can be pressed once that placement is ready (at the start or with the
// service's first ready call for it) and stays so. The reward comes only when the service reports
// the video this button started finished with the result Finished: a skipped or failed video
// gives nothing, and a video that another button started rewards only that button.
#include <string>

#include "platform/core/script.h"
#include "platform/core/ui_element.h"
#include "platform/services/rewarded_video.h"

namespace ads {

class VideoReward : public platform::Script, public platform::RewardedVideoListener {
public:
    platform::ButtonRef button;  // taken from the script's own object when it starts
    std::string placement;       // the placement field, named by each button

    void start() final;
    void showVideo();

    void onAdReady(const std::string& p) final;
    void onAdFinished(const std::string& p, platform::AdResult result) final;

protected:
    VideoReward(std::string defaultPlacement, bool testMode)
        : placement(std::move(defaultPlacement)), testMode_(testMode) {}
    virtual void reward() = 0;

private:
    bool testMode_;
    bool waiting_ = false;  // this button's video is on screen
};

}  // namespace ads
