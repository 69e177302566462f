#pragma once
// What the immediate video buttons of the black-hole and cyber pages share. When the page starts
// it shows the video offer while the map is closed and the map's start button once it is open. A
// click with the default video ready shows it, records the map as opened and starts a run on it
// at once, whatever the video's outcome; with no video ready the click does nothing.
#include "platform/ui/button_script.h"
#include "shop/maps/map_unlock.h"

namespace shop {

class VideoMapButton : public platform::ButtonScript {
public:
    int opened = 0;  // the field named like the button's key
    platform::ObjectRef offer, openGroup;

    void fields(platform::Fields& f) final;
    void start() final;
    void TaskOnClick() final;

protected:
    VideoMapButton(VideoMapKeys keys, const char* field, int runLevel)
        : keys_(keys), field_(field), runLevel_(runLevel) {}

private:
    VideoMapKeys keys_;
    const char* field_;
    int runLevel_;
    int listened_ = 0;
};

}  // namespace shop
