#pragma once
// The graphics quality levels, cheapest first. The renderer decides what each one costs; the
// settings file keeps the chosen one by name.
#include <array>
#include <optional>
#include <string_view>

namespace platform {

inline constexpr std::array<std::string_view, 3> kQualityNames{"Low", "Medium", "High"};
inline constexpr int kDefaultQualityLevel = 1;  // "Medium"

// How big each quality draws its 3D picture: `scale` of the screen's width and height, but never
// fewer than `atLeast` pixels across its short side (a screen smaller than that is drawn whole).
// The UI is always drawn at the screen's full size.
struct ResolutionScale {
    float scale = 1;
    int atLeast = 0;
    bool operator==(const ResolutionScale&) const = default;
};
using ResolutionScales = std::array<ResolutionScale, kQualityNames.size()>;
// What the shipped settings give, for a build without them.
inline constexpr ResolutionScales kDefaultResolutionScales{{{0.4f, 324}, {0.5f, 540}, {0.5f, 540}}};

inline std::optional<int> qualityIndex(std::string_view name) {
    for (std::size_t i = 0; i < kQualityNames.size(); ++i)
        if (kQualityNames[i] == name) return static_cast<int>(i);
    return std::nullopt;
}

}  // namespace platform
