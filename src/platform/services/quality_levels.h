#pragma once
// The graphics quality levels, cheapest first. The renderer decides what each one costs; the
// settings file keeps the chosen one by name.
#include <array>
#include <optional>
#include <string_view>

namespace platform {

inline constexpr std::array<std::string_view, 3> kQualityNames{"Low", "Medium", "High"};
inline constexpr int kDefaultQualityLevel = 1;  // "Medium"

inline std::optional<int> qualityIndex(std::string_view name) {
    for (std::size_t i = 0; i < kQualityNames.size(); ++i)
        if (kQualityNames[i] == name) return static_cast<int>(i);
    return std::nullopt;
}

}  // namespace platform
