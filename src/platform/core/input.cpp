/*
 * Collects pointer movement between frames and releases it as one delta when beginFrame() runs.
 */
#include "platform/core/input.h"

namespace platform {

float Input::axis(std::string_view name) const {
    if (name == "Mouse X") return delta_.x * kAxisPerPixel;
    if (name == "Mouse Y") return delta_.y * kAxisPerPixel;
    return 0;
}

void Input::beginFrame() {
    backPressed_ = false;
    backReleased_ = false;
    delta_ = pendingDelta_;
    pendingDelta_ = {};
}

void Input::setBack(bool down) {
    if (down == backHeld_) return;  // holding the key does not repeat
    backHeld_ = down;
    (down ? backPressed_ : backReleased_) = true;
}

void Input::movePointer(Vec2 position) {
    // Moves add up: x going 100, 130, 120 leaves 20 pending, which axis() later reports as 2.
    pendingDelta_ = pendingDelta_ + (position - pointer_);
    pointer_ = position;
}

}  // namespace platform
