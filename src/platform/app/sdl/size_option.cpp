/*
 * Turns the text of --size into a pixel size, using the fallback when the option is absent and
 * throwing on malformed text.
 */
#include "platform/app/sdl/size_option.h"

#include <charconv>

namespace platform::sdl {
namespace {

constexpr int kMinSide = 16, kMaxSide = 8192;

bool side(const std::string& text, int& value) {
    const char* end = text.data() + text.size();
    // from_chars accepts neither leading spaces nor '+', and ptr must reach the end, so "540px"
    // fails. Overflow fails through ec.
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end && value >= kMinSide && value <= kMaxSide;
}

}  // namespace

PixelSize sizeOption(const app::CommandLine& line, PixelSize fallback) {
    const auto text = line.text("--size");
    if (!text) return fallback;
    const auto cut = text->find('x');
    PixelSize size;
    // Only the first 'x' splits: "540x960x2" leaves "960x2" as the height, which side() refuses.
    if (cut == std::string::npos || !side(text->substr(0, cut), size.width) ||
        !side(text->substr(cut + 1), size.height))
        throw app::UsageError{"--size takes WIDTHxHEIGHT in pixels, each from " +
                              std::to_string(kMinSide) + " to " + std::to_string(kMaxSide) +
                              ", not \"" + *text + "\""};
    return size;
}

}  // namespace platform::sdl
