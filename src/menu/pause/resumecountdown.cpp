/*
 * Holds the game at time scale 0 while `update` wears down the seconds that `begin` set; `finish`
 * then hides the object, restores the scale and starts the grace period.
 */
#include "menu/pause/resumecountdown.h"

#include <cmath>
#include <string>

#include "platform/core/object.h"
#include "platform/core/script_registry.h"
#include "platform/core/ui_element.h"

namespace menu {

void resumecountdown::fields(platform::Fields& f) {
    f("slider", slider);
    f("number", number);
    f("pauzer", pauzer);
    f("from", from);
    f("step", step);
    f("grace", grace);
}

void resumecountdown::begin() {
    platform::Object* steer = slider.get();
    platform::UiElement* ui = steer ? steer->ui() : nullptr;
    if (auto* control = ui ? ui->as<platform::Slider>() : nullptr) control->setValue(0);
    // Clamping both factors makes a negative `from` or `step` count as 0, which skips the count;
    // the defaults give 3 * 0.6 = 1.8 seconds.
    left = static_cast<float>(std::max(from, 0)) * std::max(step, 0.0f);
    if (left <= 0) {
        finish();
        return;
    }
    setTimeScale(0);
    object().setActive(true);
    show();
}

void resumecountdown::update() {
    if (!counting() || pauzer.activeInHierarchy()) return;
    setTimeScale(0);  // nothing may start the run before the count is out
    // The time scale is 0 during the count, so only unscaled time moves it on.
    left -= time().unscaledDeltaTime;
    if (left <= 0)
        finish();
    else
        show();
}

void resumecountdown::show() {
    // Rounding up keeps each number up for a whole step: 1.1 seconds left at a step of 0.6 shows
    // 2.
    number.setText(std::to_string(static_cast<int>(std::ceil(left / step))));
}

void resumecountdown::finish() {
    left = 0;
    object().setActive(false);
    setTimeScale(1);
    graceUntil = time().time + grace;
}

}  // namespace menu

DRIFT_SCRIPT(menu, resumecountdown);
