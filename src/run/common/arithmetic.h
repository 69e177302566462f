#pragma once
// Whole-number arithmetic of the run's scores and payouts. Scores and money are kept in 32-bit
// keys; a long run or a large store value must saturate instead of overflowing.
#include <cmath>
#include <cstdint>
#include <limits>

namespace run {

// The whole part toward zero, saturated to the 64-bit range (NaN is 0).
inline std::int64_t wholePart(double v) {
    if (std::isnan(v)) return 0;
    constexpr double kMax = 9.2e18;
    if (v >= kMax) return static_cast<std::int64_t>(kMax);
    if (v <= -kMax) return -static_cast<std::int64_t>(kMax);
    return static_cast<std::int64_t>(v);
}

inline int clampToInt(std::int64_t v) {
    if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

// Halves go to the even neighbour (the default rounding mode), saturated to the int range.
inline int roundHalfEven(float v) {
    return clampToInt(wholePart(std::nearbyint(v)));
}

inline int addClamped(int a, std::int64_t b) {
    return clampToInt(static_cast<std::int64_t>(a) + b);
}

}  // namespace run
