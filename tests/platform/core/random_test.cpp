// The engine's random numbers: floats include both ends, integers exclude the upper one.
#include "platform/core/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

namespace {

using platform::Random;

// The ends are in the order of the call, so a may be the larger one.
struct FloatRange {
    float a, b;
};

// Pairs whose difference rounds in float, and ranges given upside down.
constexpr FloatRange kFloatRanges[] = {
    {0.1f, 0.7f}, {-3.3f, 7.9f}, {-7.5f, -1.1f}, {2.5f, 0.996f}, {0.34f, 0.85f},
    {-40, 40},    {1e-3f, 1e7f}, {5, 5},         {0, 1},
};

class RandomFloatTest : public ::testing::TestWithParam<FloatRange> {};

TEST_P(RandomFloatTest, TheLowestAndHighestDrawsAreExactlyTheEnds) {
    const auto [a, b] = GetParam();
    EXPECT_EQ(Random::fromBits(a, b, 0), a);
    EXPECT_EQ(Random::fromBits(a, b, Random::kMaxBits), b);
}

TEST_P(RandomFloatTest, EveryDrawLiesWithinTheEnds) {
    const auto [a, b] = GetParam();
    const float low = std::min(a, b), high = std::max(a, b);
    // The draws next to either end are where rounding could step outside the range.
    for (uint32_t bits : {1u, Random::kMaxBits / 2, Random::kMaxBits - 1}) {
        const float v = Random::fromBits(a, b, bits);
        EXPECT_TRUE(v >= low && v <= high) << v << " from bits " << bits;
    }
    Random random(7);
    for (int i = 0; i < 10000; ++i) {
        const float v = random.range(a, b);
        ASSERT_TRUE(v >= low && v <= high) << v;
    }
}

// Runs both tests above once for each of the nine pairs.
INSTANTIATE_TEST_SUITE_P(Ranges, RandomFloatTest, ::testing::ValuesIn(kFloatRanges));

struct IntRange {
    int a, b;
    std::set<int> values;  // every value the range may give
};

const std::vector<IntRange> kIntRanges = {
    {0, 3, {0, 1, 2}}, {-2, 2, {-2, -1, 0, 1}}, {5, 6, {5}}, {4, 4, {4}},  // empty: gives a
    {9, 1, {9}},                                                           // upside down: empty too
};

TEST(RandomInt, ExcludesTheUpperEndAndReachesEveryOtherValue) {
    for (const auto& [a, b, values] : kIntRanges) {
        Random random(3);
        std::set<int> seen;
        // The widest range here has four values, so a thousand draws all but surely reach each of
        // them, and comparing whole sets also catches a value that should not occur.
        for (int i = 0; i < 1000; ++i) seen.insert(random.range(a, b));
        EXPECT_EQ(seen, values) << "range(" << a << ", " << b << ")";
    }
}

TEST(Random, TheSameSeedGivesTheSameDrawsAndAnotherSeedOthers) {
    Random first(42), second(42), other(43);
    std::vector<float> a, b, c;
    for (int i = 0; i < 20; ++i) {
        // The float literals select the float overload; integers 0 and 1 would give 0 every time.
        a.push_back(first.range(0.0f, 1.0f));
        b.push_back(second.range(0.0f, 1.0f));
        c.push_back(other.range(0.0f, 1.0f));
    }
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

}  // namespace
