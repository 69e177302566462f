#pragma once
// The immediate video button of a video map's page (`blackholebuy`, `cyberbuy`; the table in
// video_maps.h). When the page starts it shows the video offer while the map is closed and the
// map's start button once it is open. A click with the default video ready shows it, records the
// map as opened and starts a run on it at once, whatever the video's outcome; with no video ready
// the click does nothing.
#include "platform/ui/button_script.h"
#include "shop/maps/video_maps.h"

namespace shop {

class VideoMapButton final : public platform::ButtonScript {
public:
    explicit VideoMapButton(const VideoMap& map) : map_(map) {}

    int opened = 0;  // the field named like the button's key
    platform::ObjectRef offer, openGroup;

    void fields(platform::Fields& f) override;
    void start() override;
    void TaskOnClick() override;

private:
    const VideoMap& map_;
    int listened_ = 0;
};

}  // namespace shop
