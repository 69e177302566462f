#include "platform/core/random.h"

#include <cmath>

namespace platform {

float Random::fromBits(float a, float b, uint32_t bits) {
    // lerp is exact at both ends and never overshoots them, which a + (b - a) * u is not:
    // with a = -3.3 and b = 7.9 the top draw would fall short of b.
    const float u = static_cast<float>(bits & kMaxBits) / static_cast<float>(kMaxBits);
    return std::lerp(a, b, u);
}

float Random::range(float a, float b) {
    return fromBits(a, b, static_cast<uint32_t>(gen_() >> 40));
}

int Random::range(int a, int b) {
    if (b <= a) return a;
    const auto span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
    return static_cast<int>(a + static_cast<int64_t>(gen_() % span));
}

}  // namespace platform
