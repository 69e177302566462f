/*
 * Swaps between two objects according to a stored flag.
 */
#include "run/scenery/effect_look.h"

#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "state/keys.h"

namespace run {

void EffectLook::update() {
    effectFlag = prefs().getInt(keys::emiss, effectFlag);
    // Both objects are set on every frame, so the pair follows the flag even if one was switched
    // elsewhere.
    if (effectFlag == 0) {
        calmLook.setActive(true);
        effectLook.setActive(false);
    } else if (effectFlag == 1) {
        calmLook.setActive(false);
        effectLook.setActive(true);
    }
}

}  // namespace run

DRIFT_SCRIPT_AS(run, EffectLook, "person");
