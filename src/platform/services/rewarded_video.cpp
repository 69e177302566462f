/*
 * Converts AdResult values to text and back through one shared table, so both directions agree,
 * and checks the form of a game id.
 */
#include "platform/services/rewarded_video.h"

#include <algorithm>
#include <array>
#include <utility>

namespace platform {
namespace {

constexpr std::array<std::pair<AdResult, std::string_view>, 3> kResultNames{{
    {AdResult::Finished, "Finished"},
    {AdResult::Skipped, "Skipped"},
    {AdResult::Failed, "Failed"},
}};

}  // namespace

std::string_view adResultName(AdResult result) {
    for (const auto& [value, name] : kResultNames)
        if (value == result) return name;
    // Reached only by a value outside the table, which then reads as a failure and not as a
    // watched video.
    return "Failed";
}

std::optional<AdResult> parseAdResult(std::string_view name) {
    for (const auto& [value, text] : kResultNames)
        if (text == name) return value;
    return std::nullopt;
}

bool isValidGameId(std::string_view gameId) {
    return gameId.size() == 7 &&
           std::all_of(gameId.begin(), gameId.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace platform
