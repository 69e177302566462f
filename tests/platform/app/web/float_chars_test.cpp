// The browser build's stand-ins for float to_chars and from_chars, held against this C++
// library's own.
#include "platform/app/web/compat/float_chars.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

namespace {

// to_chars writes no terminating zero, so the string is built from the start of the buffer to the
// returned end pointer.
std::string standardText(float v) {
    char text[64];
    return {text, std::to_chars(text, text + sizeof text, v).ptr};
}

// A failed write is reported with EXPECT, since ASSERT cannot be used in a function that returns a
// value.
std::string compatText(float v) {
    char text[64];
    const auto result = drift_compat::toChars(text, text + sizeof text, v);
    EXPECT_EQ(result.ec, std::errc());
    return {text, result.ptr};
}

// Comparing text instead of numbers also checks the chosen notation, the sign of -0 and the sign
// of a NaN. A failure prints the float's bits, which name the value exactly even when its text is
// what went wrong.
TEST(FloatChars, WritesWhatTheStandardWrites) {
    using L = std::numeric_limits<float>;
    for (float v : {0.0f,
                    -0.0f,
                    1.0f,
                    -1.0f,
                    0.1f,
                    0.3f,
                    2.5f,
                    100.0f,
                    1e5f,
                    1e6f,
                    1234.5f,
                    -7.25e-3f,
                    16777216.0f,
                    3.4e-5f,
                    123456789.0f,
                    1e38f,
                    1e-7f,
                    L::min(),
                    L::denorm_min(),
                    L::max(),
                    L::lowest(),
                    L::infinity(),
                    -L::infinity(),
                    L::quiet_NaN(),
                    -L::quiet_NaN()})
        EXPECT_EQ(compatText(v), standardText(v))
            << "for the float with bits " << std::bit_cast<std::uint32_t>(v);
}

TEST(FloatChars, WritesWhatTheStandardWritesForManyFloats) {
    // The fixed seed gives the same floats on each run, so a failure can be repeated.
    std::mt19937 random(12345);
    int compared = 0;
    while (compared < 20000) {
        // Random bits, unlike random values from a range, reach tiny, huge and denormal floats
        // alike.
        const float v = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
        // About one pattern in 256 is an infinity or a NaN; it is skipped without being counted,
        // so 20000 finite floats are still compared.
        if (!std::isfinite(v)) continue;
        ASSERT_EQ(compatText(v), standardText(v))
            << "for the float with bits " << std::bit_cast<std::uint32_t>(v);
        ++compared;
    }
}

// "1234.5" needs six characters and the buffer has three. As with the standard function, the error
// comes with a pointer to the end of the buffer.
TEST(FloatChars, RefusesTooSmallABuffer) {
    char text[3];
    const auto result = drift_compat::toChars(text, text + sizeof text, 1234.5f);
    EXPECT_EQ(result.ec, std::errc::value_too_large);
    EXPECT_EQ(result.ptr, text + sizeof text);
}

// The expected results come from the library, not from a table. The texts cover partial reads
// ("1e5x" stops at the x, "1e" before the e), forms from_chars refuses (a leading space or plus
// sign), and values too large or too small for a float.
TEST(FloatChars, ReadsWhatTheStandardReads) {
    const std::string cases[] = {"1.5",
                                 "-2",
                                 "0",
                                 "-0",
                                 ".5",
                                 "-.5e1",
                                 "1e5x",
                                 "1e",
                                 "2.",
                                 "inf",
                                 "-infinity",
                                 "nan",
                                 "1e40",
                                 "-1e40",
                                 "1e-50",
                                 "1e-40",
                                 "0x10",
                                 "-0x1p3",
                                 " 1",
                                 "+1",
                                 "",
                                 "-",
                                 "abc",
                                 "e5",
                                 "3.4028235e38",
                                 "0.000000000000000000000000000000000000000000000000000000000001",
                                 std::string(300, '1')};
    for (const std::string& text : cases) {
        // Both start at 7, so a reader that changes its output where the standard leaves it alone
        // is caught.
        float standard = 7, compat = 7;
        const auto s = std::from_chars(text.data(), text.data() + text.size(), standard);
        const auto c = drift_compat::fromChars(text.data(), text.data() + text.size(), compat);
        EXPECT_EQ(c.ec, s.ec) << "\"" << text << "\"";
        EXPECT_EQ(c.ptr - text.data(), s.ptr - text.data()) << "\"" << text << "\"";
        // Bits tell -0 from 0 and let a NaN match itself, which a float comparison would not.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(compat), std::bit_cast<std::uint32_t>(standard))
            << "\"" << text << "\"";
    }
}

}  // namespace
