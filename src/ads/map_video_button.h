#pragma once
// A map page's listening video button (the table in map_video_button.cpp): a video watched to the
// end takes the lock and the price off the page, writes 1 to the map's video key and starts a run
// on the map. "blackhole" and "cyber" open their maps for good (the start button's locks go); the
// lagoon's "lagoon" does not buy the lagoon: the page still offers it for money.
#include "ads/video_reward.h"
#include "platform/prefs/prefs.h"

namespace ads {

struct MapVideo {
    const char* script;               // as level files name it
    const char* placementField;       // the level's field of the placement
    const char* defaultPlacement;     // the placement when the level names none
    const platform::Prefs::Key* key;  // written 1 by a video watched to the end; the field of it
                                      // is named like it
    const char* lockField;            // the level's field of the page's lock
    int runLevel;
};

class MapVideoButton final : public VideoReward {
public:
    explicit MapVideoButton(const MapVideo& map)
        : VideoReward(map.defaultPlacement, true), map_(map) {}

    int rewarded = 0;
    platform::ObjectRef lock, price;

    void fields(platform::Fields& f) override;

private:
    void reward() override;

    const MapVideo& map_;
};

}  // namespace ads
