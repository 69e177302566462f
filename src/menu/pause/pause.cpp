/*
 * Start reads the stored "destroyermusic" value once to decide whether pausing is offered, while
 * update rereads the sound choice every frame, so a change takes effect without reloading the
 * level. A click stops game time and swaps the objects on screen.
 */
#include "menu/pause/pause.h"

#include "menu/sound/sound_switch.h"
#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "state/keys.h"

namespace menu {

void pause::start() {
    // This override replaces the base start, so the base version has to be called explicitly.
    ButtonScript::start();
    destroyermusic = prefs().getInt(keys::destroyermusic, destroyermusic);
    if (destroyermusic == 0) {
        object().setActive(false);
        home->interactable = false;
        count->interactable = false;
    }
}

void pause::update() {
    soundenable = prefs().getInt(keys::soundenable, soundenable);
    // Switching on wakes the track and restores the volume; s1 to s3 are left as they are.
    if (soundenable == kSoundOn) {
        track.setActive(true);
        restoreMasterVolume(engine());
    }
    if (soundenable == kSoundOff) {
        silenceMasterVolume(engine());
        for (const auto* o : {&track, &s1, &s2, &s3}) o->setActive(false);
    }
}

void pause::TaskOnClick() {
    slider.setActive(false);
    pauzer.setActive(true);
    setTimeScale(0);
    for (const auto* o : {&inter, &indicators, &levels, &magn, &shit}) o->setActive(false);
}

}  // namespace menu

DRIFT_SCRIPT(menu, pause);
