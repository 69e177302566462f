/*
 * Holds the tags as compile-time string views, so that handlers share one spelling; being inline,
 * the constants can be included by many source files.
 */
#pragma once
// Object tags that contact handlers compare, exactly and case-sensitively.
#include <string_view>

namespace tags {

inline constexpr std::string_view die = "die";
inline constexpr std::string_view floor = "floor";
inline constexpr std::string_view coin = "coin";
// Begins with "coin", so a prefix match would confuse the two.
inline constexpr std::string_view coinx4 = "coinx4";
inline constexpr std::string_view magniter = "magniter";
inline constexpr std::string_view flytt = "flytt";
// Also the beginning of "magniter"; only whole tags tell them apart.
inline constexpr std::string_view magn = "magn";
inline constexpr std::string_view flyy = "flyy";
inline constexpr std::string_view shieldt = "shieldt";
inline constexpr std::string_view monster = "monster";
inline constexpr std::string_view killenemy = "killenemy";

}  // namespace tags
