/*
 * Registers one button for each row of the video map table, so the row decides the keys and the
 * run level. At start the button switches between the offer and the start group.
 */
#include "shop/maps/video_map_button.h"

#include "ads/ad_service.h"
#include "platform/prefs/prefs.h"
#include "platform/services/rewarded_video.h"
#include "shop/common/table_scripts.h"

namespace shop {
namespace {

// Under the name of each video map's immediate video button.
[[maybe_unused]] const bool kRegistered =
    registerForEachRow<VideoMapButton>(kVideoMaps, &VideoMap::instantScript);

}  // namespace

void VideoMapButton::fields(platform::Fields& f) {
    f("yourButton", yourButton);
    f(map_.keys.immediate.name(), opened);
    f("ads", offer);
    f("play", openGroup);
}

void VideoMapButton::start() {
    const int open = videoMapOpen(prefs(), map_.keys, opened, listened_);
    // A result other than 0 or 1 leaves both objects as they were.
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
    // Leaving before the write below keeps the map's key untouched when no video can be shown.
    if (!service || !service->isReady()) return;
    service->show();
    prefs().setInt(map_.keys.immediate, opened = 1);
    loadLevel(map_.runLevel);
}

}  // namespace shop
