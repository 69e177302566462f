/*
 * Carries a video from button to reward: start() ties the button to the service, a click marks
 * this button as waiting, and the finish report pays through the subclass's reward().
 */
#include "ads/video_reward.h"

#include "ads/ad_service.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"

namespace ads {

void VideoReward::start() {
    button = platform::ButtonRef(object().ref());
    auto* service = ads::service(engine());
    button->interactable = service && service->isReady(placement);
    button->onClick.addListener(object().ref(), [this] { showVideo(); });
    // Listening begins before initialize(), so a ready call made during it already reaches this
    // button.
    listenToAds(this);
    initialize(engine(), testMode_);
}

void VideoReward::showVideo() {
    auto* service = ads::service(engine());
    if (!service) return;
    // Set before show(), so a result reported from within that call still counts.
    waiting_ = true;
    service->show(placement);
}

void VideoReward::onAdReady(const std::string& p) {
    if (p == placement) button->interactable = true;
}

void VideoReward::onAdFinished(const std::string& p, platform::AdResult result) {
    if (!waiting_ || p != placement) return;
    // Cleared for every outcome, so one showing pays at most once and a skipped video needs a new
    // click.
    waiting_ = false;
    if (result == platform::AdResult::Finished) reward();
}

}  // namespace ads
