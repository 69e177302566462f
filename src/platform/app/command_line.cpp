/*
 * Sorts a command's arguments into valued options, switches and positional words, then converts
 * values on request. The constructor checks names and counts against what the command accepts,
 * while the typed getters check content only when called. They all go through text(), so an absent
 * option gives nullopt and leaves the default to the caller. Bad input is reported by throwing
 * UsageError.
 */
#include "platform/app/command_line.h"

#include <charconv>
#include <cmath>

namespace platform::app {
namespace {

// The whole text must be used up: "12" parses, while "12x" stops early and is refused, as are an
// empty text, a leading space or plus sign, and a number too large for T.
template <class T>
std::optional<T> parseWhole(const std::string& s) {
    T v{};
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc{} || end != s.data() + s.size()) return std::nullopt;
    return v;
}

std::optional<double> parseNumber(const std::string& s) {
    double v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // from_chars also reads "inf" and "nan", hence the finite check.
    if (ec != std::errc{} || end != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

}  // namespace

CommandLine::CommandLine(const std::vector<std::string>& args, const Accepts& accepts) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Only a double dash marks an option, so "-5" on its own counts as positional.
        if (!a.starts_with("--")) {
            if (positional_.size() == accepts.positional)
                throw UsageError{"unexpected argument \"" + a + "\""};
            positional_.push_back(a);
        } else if (accepts.switches.count(a)) {
            // A repeated switch changes nothing, unlike a repeated valued option, which throws.
            switches_.insert(a);
        } else if (accepts.valued.count(a)) {
            if (i + 1 == args.size()) throw UsageError{a + " needs a value"};
            if (values_.count(a)) throw UsageError{a + " is given twice"};
            // Takes the next argument whatever it looks like: "--seed --level" stores "--level" as
            // the seed's text, which seed() then rejects.
            values_[a] = args[++i];
        } else {
            throw UsageError{"unknown option " + a};
        }
    }
}

bool CommandLine::has(std::string_view option) const {
    return switches_.count(option) != 0 || values_.count(option) != 0;
}

std::optional<std::string> CommandLine::text(std::string_view option) const {
    const auto it = values_.find(option);
    if (it == values_.end()) return std::nullopt;
    // An empty argument passes the constructor and is refused here, when the value is asked for.
    if (it->second.empty())
        throw UsageError{std::string(option) + " needs a value, not an empty text"};
    return it->second;
}

std::optional<double> CommandLine::positiveNumber(std::string_view option) const {
    const auto s = text(option);
    if (!s) return std::nullopt;
    const auto v = parseNumber(*s);
    if (!v || *v <= 0)
        throw UsageError{std::string(option) + " expects a number above 0, got \"" + *s + "\""};
    return v;
}

std::optional<int> CommandLine::integer(std::string_view option, int min, int max) const {
    const auto s = text(option);
    if (!s) return std::nullopt;
    const auto v = parseWhole<int>(*s);
    // Both bounds are allowed, and a number that overflows int gets the same message as one out of
    // range.
    if (!v || *v < min || *v > max)
        throw UsageError{std::string(option) + " expects a whole number from " +
                         std::to_string(min) + " to " + std::to_string(max) + ", got \"" + *s +
                         "\""};
    return v;
}

std::optional<std::uint64_t> CommandLine::seed(std::string_view option) const {
    const auto s = text(option);
    if (!s) return std::nullopt;
    // Parsing as unsigned refuses a minus sign, so "-1" throws instead of wrapping to a huge seed.
    const auto v = parseWhole<std::uint64_t>(*s);
    if (!v)
        throw UsageError{std::string(option) + " expects a whole number of at least 0, got \"" +
                         *s + "\""};
    return v;
}

}  // namespace platform::app
