/*
 * Turns a graphics level into its fixed settings; the values are positional, so they must follow
 * the field order of QualityProfile, and a level of 7 gives the last row.
 */
#include "platform/render/quality.h"

#include <algorithm>

#include "platform/services/quality_levels.h"

namespace platform::render {

QualityProfile qualityProfile(int level) {
    level = std::clamp(level, 0, static_cast<int>(kQualityNames.size()) - 1);
    switch (level) {
        case 0:
            return {kQualityNames[0], 0.6f, 1, false, 0, 0.35f, false, 0, false};
        case 1:
            return {kQualityNames[1], 1, 1, false, 0, 0.6f, true, 1024, false};
        default:
            return {kQualityNames[2], 1, 4, true, 0.35f, 1, true, 2048, true};
    }
}

}  // namespace platform::render
