#pragma once
// The options of one `runner` command: "--name VALUE" pairs, "--flag" switches and positional
// arguments, each checked against what the command accepts.
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace platform::app {

// A bad command line: the message for stderr, before the usage.
struct UsageError {
    std::string message;
};

class CommandLine {
public:
    struct Accepts {
        std::set<std::string, std::less<>> valued;    // "--seed" takes a value
        std::set<std::string, std::less<>> switches;  // "--fullscreen" takes none
        std::size_t positional = 0;                   // how many plain arguments at most
    };

    // Throws UsageError for an unknown option, a missing value or too many arguments.
    CommandLine(const std::vector<std::string>& args, const Accepts& accepts);

    const std::vector<std::string>& positional() const { return positional_; }
    bool has(std::string_view option) const;
    std::optional<std::string> text(std::string_view option) const;
    // Each throws UsageError when the value is there but is not of the kind asked for.
    std::optional<double> positiveNumber(std::string_view option) const;
    std::optional<int> integer(std::string_view option, int min, int max) const;
    std::optional<std::uint64_t> seed(std::string_view option) const;

private:
    std::map<std::string, std::string, std::less<>> values_;
    std::set<std::string, std::less<>> switches_;
    std::vector<std::string> positional_;
};

}  // namespace platform::app
