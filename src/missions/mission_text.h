#pragma once
// A mission as the player reads it, in the language the level shows: its kind's text with the
// target put in for "{n}" ("Collect {n} coins in one run"), the ".one" form where the target is 1.
#include <string>
#include <string_view>

#include "missions/pool.h"

namespace platform {
class Engine;
}

namespace missions {

std::string missionText(const platform::Engine& engine, const Mission& mission);

// The shown language's text for `key`, or `fallback` while there is none.
std::string shownText(const platform::Engine& engine, std::string_view key,
                      std::string_view fallback);

// `n` in decimal digits, grouped by threes with `separator` from 1,000 up ("12,500").
std::string groupedDigits(long long n, std::string_view separator);

// `n` as the shown language writes it: its "common.thousands" between groups of three digits.
std::string shownNumber(const platform::Engine& engine, long long n);

// `text` with every "{n}" replaced by `number`.
std::string withNumber(std::string text, std::string_view number);

}  // namespace missions
