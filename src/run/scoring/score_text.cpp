/*
 * Writes scores as plain digits and reads such text back as a number.
 */
#include "run/scoring/score_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace run {

std::string timerLabelText(long long score) {
    return "0" + std::to_string(score);
}

float readNumber(std::string_view text) {
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Leading digits are enough: "12x" reads as 12.
    return error == std::errc() ? value : 0;
}

std::string wholeNumberText(float value) {
    if (!std::isfinite(value)) return "0";
    // The largest float has 39 digits, so 64 characters are enough.
    char text[64];
    // Adding 0 turns a rounded -0 into 0.
    std::snprintf(text, sizeof text, "%.0f", static_cast<double>(std::nearbyint(value)) + 0.0);
    return text;
}

}  // namespace run
