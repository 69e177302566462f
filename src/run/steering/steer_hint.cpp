#include "run/steering/steer_hint.h"

#include <cmath>

#include "platform/core/object.h"
#include "platform/core/script_registry.h"
#include "platform/core/ui_element.h"

namespace run {
namespace {

// Slider values this close to straight ahead are a resting thumb, not steering.
constexpr float kStraightAhead = 0.5f;

}  // namespace

void SteerHint::update() {
    if (runner && !runner.activeInHierarchy()) {
        object().setActive(false);
        return;
    }
    const platform::Object* target = slider.get();
    const platform::UiElement* ui = target ? target->ui() : nullptr;
    const auto* control = ui ? ui->as<platform::Slider>() : nullptr;
    if (!control) return;
    if (std::abs(control->value) > kStraightAhead) steeredSeconds += time().deltaTime;
    if (steeredSeconds >= seconds) object().setActive(false);
}

}  // namespace run

DRIFT_SCRIPT_AS(run, SteerHint, "steerhint");
