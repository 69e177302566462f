/*
 * Tests an address step by step and returns the first problem found as text for the log.
 */
#include "platform/services/web_url.h"

#include <algorithm>
#include <cctype>

namespace platform {
namespace {

std::string lowerAscii(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

bool isPrintableAscii(unsigned char c) {
    // Leaves out the space (0x20) below and DEL (0x7f) above.
    return c > 0x20 && c < 0x7f;
}

}  // namespace

std::optional<std::string> webUrlProblem(std::string_view url) {
    if (url.empty()) return "the address is empty";
    if (url.size() > kMaxWebUrlLength)
        return "the address is longer than " + std::to_string(kMaxWebUrlLength) + " characters";
    // Comes before the scheme is quoted in a message, so no control character reaches the log that
    // way.
    if (!std::all_of(url.begin(), url.end(),
                     [](char c) { return isPrintableAscii(static_cast<unsigned char>(c)); }))
        return "the address holds a space, a control character or a non-ASCII byte";
    const auto schemeEnd = url.find("://");
    if (schemeEnd == std::string_view::npos)
        return "the address has no scheme (http:// or https://)";
    const auto scheme = lowerAscii(url.substr(0, schemeEnd));
    if (scheme != "http" && scheme != "https")
        return "the scheme \"" + scheme + "\" is refused (only http and https)";
    const auto rest = url.substr(schemeEnd + 3);
    auto host = rest.substr(0, rest.find_first_of("/?#"));
    if (const auto userEnd = host.rfind('@'); userEnd != std::string_view::npos)
        host = host.substr(userEnd + 1);
    if (host.empty() || host.front() == ':') return "the address has no host";
    return std::nullopt;
}

}  // namespace platform
