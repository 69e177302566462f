#pragma once
// The cyber map's immediate video button ("cyberbuying").
#include "shop/maps/video_map_button.h"
#include "state/keys.h"
#include "state/level.h"

namespace shop {

class CyberInstantVideo final : public VideoMapButton {
public:
    CyberInstantVideo()
        : VideoMapButton({keys::cyberbuying, keys::cyber}, "cyberbuying", state::level::kCyberRun) {
    }
};

}  // namespace shop
