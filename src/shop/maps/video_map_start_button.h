#pragma once
// The start button of a video map's page (`start3` for the black hole, `start4` for the cyber
// map; the table in video_maps.h): opens the map's run level and records the map, so a
// character's play button opens it too. Its two locks go once the map is open. On the black
// hole's page the back key shows the page's title (`inter`) and hides the button (`start`).
#include "shop/maps/start_up_button.h"
#include "shop/maps/video_maps.h"

namespace shop {

class VideoMapStartButton final : public StartUpButton {
public:
    explicit VideoMapStartButton(const VideoMap& videoMap) : map_(videoMap) {}

    platform::ObjectRef title, playButton;
    platform::ObjectRef lock, lockText;
    int map = 0;
    int openedByVideo = 0;  // the field named like the listening button's key

    void fields(platform::Fields& f) override;
    void update() override;
    void TaskOnClick() override;

protected:
    void startUp() override;

private:
    const VideoMap& map_;
    int openedAtClick = 0;
};

}  // namespace shop
