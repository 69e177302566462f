#pragma once
// The character in use: the one the next run shows. "selectplayer" holds it once a play button
// chose one; before that (0) the menu's start button chooses Helix (3), and an index no character
// has shows the sheep (1).
namespace platform {
class Prefs;
}

namespace state {

inline constexpr int kCharacters = 13;

int characterInUse(const platform::Prefs& prefs);

}  // namespace state
