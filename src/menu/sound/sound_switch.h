#pragma once
// The sound switch as `soundinmenu` and `pause` apply it: "soundenable" 0 is sound on, 1 is sound
// off (master volume 0). Switching back on restores the master volume within the same start of
// the game, so the player hears the music come back at once.
namespace platform {
class Engine;
}

namespace menu {

inline constexpr int kSoundOn = 0;
inline constexpr int kSoundOff = 1;

void silenceMasterVolume(platform::Engine& engine);
void restoreMasterVolume(platform::Engine& engine);

}  // namespace menu
