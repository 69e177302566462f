#pragma once
// What the player does, as the scripts poll it once per frame. The front end feeds raw events;
// the engine turns them into this state at the start of each frame.
#include <string_view>

#include "platform/base/math.h"

namespace platform {

class Input {
public:
    // The pointer axes report the pointer's movement in pixels times this factor.
    static constexpr float kAxisPerPixel = 0.1f;

    bool backPressed() const { return backPressed_; }    // went down this frame
    bool backReleased() const { return backReleased_; }  // came up this frame
    bool backHeld() const { return backHeld_; }

    Vec2 pointerPosition() const { return pointer_; }  // pixels, origin bottom-left
    Vec2 pointerDelta() const { return delta_; }
    bool pointerHeld() const { return held_; }
    // "Mouse X" and "Mouse Y"; any other axis reads 0.
    float axis(std::string_view name) const;
    Vec3 acceleration() const { return accel_; }

    // Front-end side: called between frames. Pointer movement made between frames is the next
    // frame's delta.
    void beginFrame();
    void setBack(bool down);
    void movePointer(Vec2 position);
    // The pointer appears at `position` (a finger touching down) without moving there.
    void placePointer(Vec2 position) { pointer_ = position; }
    void addPointerDelta(Vec2 delta) { delta_ = delta_ + delta; }
    void setPointerHeld(bool held) { held_ = held; }
    void setAcceleration(Vec3 a) { accel_ = a; }

private:
    bool backHeld_ = false, backPressed_ = false, backReleased_ = false;
    Vec2 pointer_{}, delta_{}, pendingDelta_{};
    bool held_ = false;
    Vec3 accel_{};
};

}  // namespace platform
