#pragma once
// The one check every web address passes before the game downloads it or hands it to the browser:
// only http and https, a host, and nothing but printable ASCII (no spaces or control characters
// that a browser or a log could misread).
#include <optional>
#include <string>
#include <string_view>

namespace platform {

inline constexpr std::size_t kMaxWebUrlLength = 4096;

// Why `url` may not be used, or nothing when it is a sane http or https address.
std::optional<std::string> webUrlProblem(std::string_view url);

}  // namespace platform
