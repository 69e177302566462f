/*
 * Counts down in real time while the game stands still: `begin` sets the total, `update` takes
 * each frame's time off it, and `finish` lets the game run and opens the grace period.
 */
#include "menu/pause/resume_countdown.h"

#include <cmath>
#include <string>

#include "platform/core/object.h"
#include "platform/core/script_registry.h"
#include "platform/core/ui_element.h"

namespace menu {

void ResumeCountdown::fields(platform::Fields& f) {
    f("slider", slider);
    f("number", number);
    f("pauzer", pausePanel);
    f("from", from);
    f("step", step);
    f("grace", grace);
}

void ResumeCountdown::begin() {
    platform::Object* steer = slider.get();
    platform::UiElement* ui = steer ? steer->ui() : nullptr;
    if (auto* control = ui ? ui->as<platform::Slider>() : nullptr) control->setValue(0);
    // With the defaults, 3 * 0.6 gives 1.8 seconds. A zero or negative `from` or `step` gives 0
    // and finishes at once, so `show` never divides by a zero step.
    secondsLeft = static_cast<float>(std::max(from, 0)) * std::max(step, 0.0f);
    if (secondsLeft <= 0) {
        finish();
        return;
    }
    setTimeScale(0);
    object().setActive(true);
    show();
}

void ResumeCountdown::update() {
    if (!counting() || pausePanel.activeInHierarchy()) return;
    setTimeScale(0);  // nothing may start the run before the count is out
    // Unscaled time, because the time scale is 0 here and scaled time would stand still.
    secondsLeft -= time().unscaledDeltaTime;
    if (secondsLeft <= 0)
        finish();
    else
        show();
}

void ResumeCountdown::show() {
    // Rounds up, so 1.3 seconds left at a step of 0.6 shows 3 and the last step shows 1, not 0.
    number.setText(std::to_string(static_cast<int>(std::ceil(secondsLeft / step))));
}

void ResumeCountdown::finish() {
    secondsLeft = 0;
    object().setActive(false);
    setTimeScale(1);
    graceUntil = time().time + grace;
}

}  // namespace menu

DRIFT_SCRIPT_AS(menu, ResumeCountdown, "resumecountdown");
