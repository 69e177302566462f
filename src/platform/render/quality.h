#pragma once
// What each graphics quality level costs (names in services/quality_levels.h, cheapest first).
#include <string_view>

#include "platform/services/quality_levels.h"

namespace platform::render {

struct QualityProfile {
    std::string_view name;
    ResolutionScale resolution;  // of the 3D picture; the UI is always drawn at full size
    // Edges of the 3D picture smoothed by a filter over it (no multisampling: a software renderer
    // pays for every sample, and resolving them stalls the frame).
    bool smoothEdges = false;
    bool perPixelLighting = false;  // light worked out per pixel, with the sun's highlights
    float vignette = 0;             // darkening towards the corners
    float meshDetail = 1;           // segments of round shapes
    bool twinkle = true;            // stars of starfield skies twinkle
    int shadowMapSize = 0;          // texels a side of the sun's shadow map; 0: round blob shadows
    bool softShadows = false;       // two taps of the shadow map instead of one
};

// Levels outside the known ones are clamped to the nearest. The 3D picture's size comes from
// `scales` (the settings').
QualityProfile qualityProfile(int level, const ResolutionScales& scales = kDefaultResolutionScales);

}  // namespace platform::render
