#pragma once
// The black hole's immediate video button ("blackholebuying").
#include "shop/maps/video_map_button.h"
#include "state/keys.h"
#include "state/level.h"

namespace shop {

class BlackHoleInstantVideo final : public VideoMapButton {
public:
    BlackHoleInstantVideo()
        : VideoMapButton({keys::blackholebuying, keys::blackhole}, "blackholebuying",
                         state::level::kBlackHoleRun) {}
};

}  // namespace shop
