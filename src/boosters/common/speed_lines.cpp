/*
 * Runs an endless belt of streak sets whose opacity follows the flight. start() lays the children
 * end to end and remembers their alpha and turn; each update then fades the shared strength, moves
 * the sets while it is above 0, and applies it to them.
 */
#include "boosters/common/speed_lines.h"

#include <algorithm>
#include <cmath>

#include "platform/core/script_registry.h"

namespace boosters {
namespace {

// Radians of the swing a set's turn goes through per lap: no simple fraction of a turn, so the
// turns of the laps do not repeat.
constexpr float kSwingPerLap = 2.4f;

}  // namespace

void SpeedLines::fields(platform::Fields& f) {
    f("flight", flight);
    f("speed", speed);
    f("span", span);
    f("behind", behind);
    f("fadeIn", fadeIn);
    f("fadeOut", fadeOut);
    f("sway", sway);
}

void SpeedLines::start() {
    sets_.clear();
    float z = behind;
    for (platform::Object* child : object().children()) {
        const platform::MeshRenderer* r = child->renderer();
        // A set without a renderer or material counts as alpha 1; it still moves and hides with
        // the others.
        sets_.push_back({child->ref(), r && r->material ? r->material->color().a : 1,
                         child->transform().localRotation()});
        platform::Vec3 at = child->transform().localPosition();
        at.z = z;
        child->transform().setLocalPosition(at);
        z += span;
    }
    strength_ = flight.activeInHierarchy() ? 1 : 0;
    show();
}

void SpeedLines::update() {
    const float dt = time().deltaTime;
    // With game time standing still, position and fade both hold.
    if (dt <= 0) return;
    fade(dt);
    if (strength_ > 0) rush(dt);
    show();
}

void SpeedLines::fade(float dt) {
    const bool flying = flight.activeInHierarchy();
    // The floor keeps a fade time of 0 from dividing by zero; such a fade is over almost at once.
    const float seconds = std::max(flying ? fadeIn : fadeOut, 1e-3f);
    strength_ = std::clamp(strength_ + (flying ? dt : -dt) / seconds, 0.0f, 1.0f);
}

void SpeedLines::rush(float dt) {
    const float lap = span * static_cast<float>(sets_.size());
    for (Streaks& s : sets_) {
        platform::Object* set = s.set.get();
        if (!set) continue;
        platform::Transform& t = set->transform();
        platform::Vec3 at = t.localPosition();
        at.z -= speed * dt;
        if (at.z < behind) {
            // Adding the whole lap keeps the overshoot and so the spacing: with three sets of span
            // 24 the lap is 72, and a set at -9.5 goes to 62.5.
            at.z += lap;
            // With sway 30, lap 1 gives about 20 degrees and lap 2 about -30. The angle is applied
            // to the starting turn, so laps do not add up.
            const float degrees = sway * std::sin(kSwingPerLap * static_cast<float>(++s.laps));
            t.setLocalRotation(platform::Quat::angleAxis(degrees, {0, 0, 1}) * s.turn);
        }
        t.setLocalPosition(at);
    }
}

void SpeedLines::show() {
    for (Streaks& s : sets_) {
        platform::Object* set = s.set.get();
        if (!set) continue;
        set->setActive(strength_ > 0);
        platform::MeshRenderer* r = set->renderer();
        if (!r || !r->material) continue;
        platform::Color c = r->material->color();
        // Scaled from the remembered alpha, not the current one, which would shrink further with
        // every frame.
        c.a = s.alpha * strength_;
        r->material->setColor(c);
    }
}

}  // namespace boosters

DRIFT_SCRIPT_AS(boosters, SpeedLines, "speedlines");
