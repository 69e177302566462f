/*
 * Formats floats with std::to_chars, which ignores the locale.
 */
#include "run/common/number_text.h"

#include <charconv>

namespace run {

std::string numberText(float value) {
    char text[32];
    // to_chars writes no terminating null, so the end pointer sets the length.
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

}  // namespace run
