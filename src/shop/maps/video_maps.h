#pragma once
// The two maps a video opens, the black hole and the cyber map: everything that differs between
// their pages. Each page's immediate video button (`VideoMapButton`) and start button
// (`VideoMapStartButton`) is one class registered under the names of this table.
#include <array>

#include "shop/maps/map_unlock.h"
#include "state/keys.h"
#include "state/level.h"

namespace shop {

struct VideoMap {
    VideoMapKeys keys;
    int runLevel;
    int map;                    // its "gamemap" number
    const char* instantScript;  // the immediate video button, as level files name it
    const char* startScript;    // the start button
    bool backKeyShowsTitle;     // the start button shows the title and hides itself at the back key
};

inline constexpr std::array<VideoMap, 2> kVideoMaps{{
    {{keys::blackholebuying, keys::blackhole},
     state::level::kBlackHoleRun,
     2,
     "blackholebuy",
     "start3",
     true},
    {{keys::cyberbuying, keys::cyber}, state::level::kCyberRun, 3, "cyberbuy", "start4", false},
}};

}  // namespace shop
