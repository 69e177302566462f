/*
 * Computes the panel's opacity each frame from the real time since it was first seen active; while
 * it is hidden, the opacity stays 0 and the clock is ready to restart.
 */
#include "run/end/fade_in.h"

#include <algorithm>

#include "platform/core/object.h"
#include "platform/core/script_registry.h"
#include "platform/core/time.h"
#include "platform/core/ui_element.h"

namespace run {

void FadeIn::update() {
    platform::Object* target = panel.get();
    platform::UiElement* ui = target ? target->ui() : nullptr;
    if (!ui) return;
    const double now = time().unscaledTime;
    if (!target->activeInHierarchy()) {
        shown_ = false;
        ui->setOpacity(0);
        return;
    }
    if (!shown_) shownAt_ = now;
    shown_ = true;
    const double since = now - shownAt_ - std::max(0.0f, delay);
    const float t =
        duration > 0 ? std::clamp(float(since / duration), 0.0f, 1.0f) : (since >= 0 ? 1.0f : 0.0f);
    // Eases both ends: t 0.25 gives 0.0625 * 2.5, about 0.16.
    ui->setOpacity(t * t * (3 - 2 * t));
}

}  // namespace run

DRIFT_SCRIPT_AS(run, FadeIn, "fadein");
