#include "shop/maps/video_map_button.h"

#include "ads/ad_service.h"
#include "platform/prefs/prefs.h"
#include "platform/services/rewarded_video.h"

namespace shop {

void VideoMapButton::fields(platform::Fields& f) {
    f("yourButton", yourButton);
    f(field_, opened);
    f("ads", offer);
    f("play", openGroup);
}

void VideoMapButton::start() {
    const int open = videoMapOpen(prefs(), keys_, opened, listened_);
    if (open == 0) {
        offer.setActive(true);
        openGroup.setActive(false);
    } else if (open == 1) {
        offer.setActive(false);
        openGroup.setActive(true);
    }
    ads::initialize(engine(), true);
    ButtonScript::start();
}

void VideoMapButton::TaskOnClick() {
    auto* service = ads::service(engine());
    if (!service || !service->isReady()) return;
    service->show();
    prefs().setInt(keys_.immediate, opened = 1);
    loadLevel(runLevel_);
}

}  // namespace shop
