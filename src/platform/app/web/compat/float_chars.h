#pragma once
// std::to_chars and std::from_chars for float, for C++ libraries that lack them (the browser
// build's). Same results as the standard's: the shortest text that reads back as the same float,
// fixed or scientific, whichever is shorter (fixed on a tie); reading takes what from_chars takes
// in its general format (no leading space, no '+', no hex).
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

namespace drift_compat {

namespace detail {

// The shortest precision of %.*e that reads back as `value`.
inline int shortestPrecision(float value) {
    char text[48];
    for (int precision = 0; precision < 9; ++precision) {
        std::snprintf(text, sizeof text, "%.*e", precision, double(value));
        if (std::strtof(text, nullptr) == value) return precision;
    }
    return 8;  // nine significant digits always read back
}

}  // namespace detail

inline std::to_chars_result toChars(char* first, char* last, float value) {
    char text[64];
    int length;
    if (!std::isfinite(value)) {
        length = std::snprintf(text, sizeof text, "%s",
                               std::isnan(value) ? (std::signbit(value) ? "-nan" : "nan")
                               : value < 0       ? "-inf"
                                                 : "inf");
    } else {
        const int precision = detail::shortestPrecision(value);
        char scientific[48];
        const int scientificLength =
            std::snprintf(scientific, sizeof scientific, "%.*e", precision, double(value));
        // The same significant digits in fixed notation: as many decimals as reach the last one.
        const int exponent = value == 0 ? 0 : std::atoi(std::strchr(scientific, 'e') + 1);
        const int decimals = precision - exponent > 0 ? precision - exponent : 0;
        char fixed[64];
        const int fixedLength = std::snprintf(fixed, sizeof fixed, "%.*f", decimals, double(value));
        const bool useFixed = fixedLength <= scientificLength;
        length = useFixed ? fixedLength : scientificLength;
        std::memcpy(text, useFixed ? fixed : scientific, std::size_t(length));
    }
    if (last - first < length) return {last, std::errc::value_too_large};
    std::memcpy(first, text, std::size_t(length));
    return {first + length, std::errc()};
}

inline std::from_chars_result fromChars(const char* first, const char* last, float& value) {
    const char* p = first;
    if (p != last && *p == '-') ++p;
    const bool digitsOrPoint = p != last && ((*p >= '0' && *p <= '9') || *p == '.');
    const bool word = p != last && (*p == 'i' || *p == 'I' || *p == 'n' || *p == 'N');
    if (!digitsOrPoint && !word) return {first, std::errc::invalid_argument};
    // strtof reads hex after "0x"; the general format stops at the 'x'.
    if (p + 1 < last && p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) {
        value = *first == '-' ? -0.0f : 0.0f;
        return {p + 1, std::errc()};
    }
    const std::string text(first, last);  // strtof needs the terminating zero
    char* end = nullptr;
    errno = 0;
    const float read = std::strtof(text.c_str(), &end);
    const std::size_t used = std::size_t(end - text.c_str());
    if (used == 0) return {first, std::errc::invalid_argument};
    // Too small for even the smallest subnormal, or too large for a float.
    if (errno == ERANGE && (read == 0 || std::isinf(read)))
        return {first + used, std::errc::result_out_of_range};
    value = read;
    return {first + used, std::errc()};
}

}  // namespace drift_compat
