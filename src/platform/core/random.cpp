#include "platform/core/random.h"

namespace platform {

float Random::range(float a, float b) {
    // 24 random bits over 2^24 - 1 steps reach both ends exactly.
    const auto bits = static_cast<uint32_t>(gen_() >> 40);
    const float u = static_cast<float>(bits) / 16777215.0f;
    return a + (b - a) * u;
}

int Random::range(int a, int b) {
    if (b <= a) return a;
    const auto span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
    return static_cast<int>(a + static_cast<int64_t>(gen_() % span));
}

}  // namespace platform
