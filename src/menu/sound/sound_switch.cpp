#include "menu/sound/sound_switch.h"

#include "platform/audio/audio.h"
#include "platform/core/engine.h"

namespace menu {
namespace {

// The rule runs every frame; the backend hears only of a change.
void setMasterVolume(platform::Engine& engine, float volume) {
    auto* audio = engine.services().audio;
    if (audio && audio->masterVolume() != volume) audio->setMasterVolume(volume);
}

}  // namespace

void silenceMasterVolume(platform::Engine& engine) {
    setMasterVolume(engine, 0);
}

void restoreMasterVolume(platform::Engine& engine) {
    setMasterVolume(engine, 1);
}

}  // namespace menu
