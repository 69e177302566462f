/*
 * Draws the object towards the held pointer, a part of the remaining way each frame.
 */
#include "run/steering/pointer_follower.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/input.h"
#include "platform/core/script_registry.h"

namespace run {

void PointerFollower::onPointerExit() {
    // Leaving with the button held does not stop the following, as the pointer can outrun the
    // object.
    if (!input().pointerHeld()) pointerOver = false;
}

void PointerFollower::update() {
    if (!input().pointerHeld() || !pointerOver) return;
    const platform::Vec3 own = transform().position();
    // The pointer is taken at the object's depth, where the object can meet it.
    const platform::Object* camera = engine().mainCamera();
    const float depth = camera ? platform::length(own - camera->transform().position()) : 0;
    const platform::Vec2 screen = input().pointerPosition();
    const platform::Vec3 pointer = engine().screenToWorldPoint({screen.x, screen.y, depth});
    // At rate 5, a frame of 0.1 s closes half the gap; the clamp stops frames over 0.2 s from
    // overshooting.
    const float t = std::clamp(closingRate * time().deltaTime, 0.0f, 1.0f);
    transform().setPosition({own.x + (pointer.x - own.x) * t, own.y + (pointer.y - own.y) * t, 0});
}

}  // namespace run

DRIFT_SCRIPT_AS(run, PointerFollower, "movingslider");
