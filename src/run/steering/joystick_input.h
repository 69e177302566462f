#pragma once
// The on-screen joystick as the steering scripts read it.
#include "platform/core/object.h"
#include "platform/core/ui_element.h"

namespace run {

// The joystick's values, or (0, 0) when the object is gone or carries no joystick.
inline platform::Vec2 joystickValues(const platform::ObjectRef& joystick) {
    const platform::Object* o = joystick.get();
    const platform::UiElement* ui = o ? o->ui() : nullptr;
    const platform::Joystick* stick = ui ? ui->as<platform::Joystick>() : nullptr;
    return stick ? platform::Vec2{stick->horizontal, stick->vertical} : platform::Vec2{};
}

}  // namespace run
