/*
 * Sets the master volume to 0 or 1 on each call, and does nothing when the engine has no audio
 * service.
 */
#include "menu/sound_switch.h"

#include "platform/audio/audio.h"
#include "platform/core/engine.h"

namespace menu {

void silenceMasterVolume(platform::Engine& engine) {
    if (auto* audio = engine.services().audio) audio->setMasterVolume(0);
}

void restoreMasterVolume(platform::Engine& engine) {
    if (auto* audio = engine.services().audio) audio->setMasterVolume(1);
}

}  // namespace menu
