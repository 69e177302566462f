#pragma once
#include <cstdint>
#include <random>

namespace platform {

// The game's one source of randomness: seeded from the clock in play, from --seed in tests.
class Random {
public:
    explicit Random(uint64_t seed = 1) : gen_(seed) {}
    void seed(uint64_t s) { gen_.seed(s); }
    // A float in [a, b], both ends included (also when b < a).
    float range(float a, float b);
    // An integer in [a, b): b is excluded; an empty range gives a.
    int range(int a, int b);
    float value() { return range(0.0f, 1.0f); }

    // The float draw for 24 random bits: 0 gives exactly a, kMaxBits exactly b.
    static constexpr uint32_t kMaxBits = (1u << 24) - 1;
    static float fromBits(float a, float b, uint32_t bits);

private:
    std::mt19937_64 gen_;
};

}  // namespace platform
