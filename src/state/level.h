#pragma once
// The eight levels of the game by index.
namespace state::level {

inline constexpr int kMenu = 0;
inline constexpr int kRun = 1;
inline constexpr int kShop = 2;
inline constexpr int kLagoonRun = 3;
inline constexpr int kBlackHoleRun = 4;
inline constexpr int kTutorial = 5;
inline constexpr int kCyberRun = 6;
inline constexpr int kIntro = 7;
inline constexpr int kCount = 8;

}  // namespace state::level
