/*
 * Start decides once, from the stored value, whether the pause control is available. Update then
 * applies the stored sound choice every frame, and a click freezes time and replaces the run's
 * display with the pause panel.
 */
#include "menu/pause/pause_button.h"

#include "menu/sound/sound_switch.h"
#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "state/keys.h"

namespace menu {

void PauseButton::start() {
    // The base start is hidden by this override and runs only because it is called here.
    ButtonScript::start();
    pastIntro = prefs().getInt(keys::destroyermusic, pastIntro);
    if (pastIntro == 0) {
        object().setActive(false);
        homeButton->interactable = false;
        pauseHomeButton->interactable = false;
    }
}

// A stored value equal to neither kSoundOn nor kSoundOff changes no volume and no object.
void PauseButton::update() {
    soundChoice = prefs().getInt(keys::soundenable, soundChoice);
    if (soundChoice == kSoundOn) {
        music.setActive(true);
        restoreMasterVolume(engine());
    }
    if (soundChoice == kSoundOff) {
        silenceMasterVolume(engine());
        for (const auto* o : {&music, &crashSound, &coinSound, &pauseSound}) o->setActive(false);
    }
}

void PauseButton::TaskOnClick() {
    slider.setActive(false);
    pausePanel.setActive(true);
    // A time scale of 0 holds game time until another script sets it again, as the resume button
    // does.
    setTimeScale(0);
    for (const auto* o : {&score, &indicators, &levelBadge, &magnetIndicator, &shieldIndicator})
        o->setActive(false);
}

}  // namespace menu

DRIFT_SCRIPT_AS(menu, PauseButton, "pause");
