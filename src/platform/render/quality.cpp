/*
 * Maps a quality level to fixed rendering settings, taking only the resolution from the caller's
 * table.
 */
#include "platform/render/quality.h"

#include <algorithm>

namespace platform::render {

QualityProfile qualityProfile(int level, const ResolutionScales& scales) {
    // Must come before the lookup and the switch: -1 becomes 0, the cheapest level, instead of
    // reaching the default case.
    level = std::clamp(level, 0, static_cast<int>(kQualityNames.size()) - 1);
    const ResolutionScale scale = scales[static_cast<std::size_t>(level)];
    switch (level) {
        case 0:
            return {kQualityNames[0], scale, false, false, 0, 0.35f, false, 0, false};
        case 1:
            return {kQualityNames[1], scale, false, false, 0, 0.6f, true, 1024, false};
        default:
            return {kQualityNames[2], scale, true, true, 0.35f, 1, true, 2048, true};
    }
}

}  // namespace platform::render
