#pragma once
#include <string>

#include "journal.h"
#include "platform/core/script.h"
#include "platform/services/rewarded_video.h"

namespace testkit {

// Initialises the service at start with the settings' game id. On a click journals whether
// `placement` is ready ("ad.ready=yes") and shows it; journals the service's callbacks
// ("ad.started", "ad.finished:Skipped", "ad.error") while its level lasts.
class adprobe final : public platform::Script, public platform::RewardedVideoListener {
public:
    std::string placement = "rewardedVideo";
    std::string journal = kDefaultJournal;

    void fields(platform::Fields& f) override;
    void start() override;
    void onClick() override;

    void onAdStarted(const std::string& placement) override;
    void onAdFinished(const std::string& placement, platform::AdResult result) override;
    void onAdError(const std::string& message) override;
};

}  // namespace testkit
