#include "platform/anim/run_animator.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>

namespace platform::anim {
namespace {

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;
// Faster than this is a jump (a continue, a launch), not running: the pace stays as it was.
constexpr float kTeleportPace = 60;
// A character hidden slower than this was standing (a showcase changing its character).
constexpr float kCrashPace = 1;
constexpr float kForgetSeconds = 1;
constexpr float kPaceResponse = 8;     // per second
constexpr float kBankResponse = 6;     // per second
constexpr float kBankPerTurn = 0.3f;   // radians of bank per radian a second of turning
constexpr float kSparkGravity = 9;     // model units per second squared
constexpr float kSparkBounce = 0.35f;  // of the falling speed, back up off the floor
constexpr float kSparkSize = 0.09f;

// A fixed spread in [0, 1) for each spark: every crash bursts alike, and no random numbers of
// the game are drawn for a look.
float spread(int index, float salt) {
    const float x = std::sin(static_cast<float>(index) * 12.9898f + salt * 78.233f) * 43758.547f;
    return x - std::floor(x);
}

float approach(float value, float target, float rate, float dt) {
    return value + (target - value) * (1 - std::exp(-rate * dt));
}

float headingOf(Vec3 forward) {
    return std::atan2(forward.x, forward.z);
}

float wrapAngle(float a) {
    while (a > std::numbers::pi_v<float>) a -= kTwoPi;
    while (a < -std::numbers::pi_v<float>) a += kTwoPi;
    return a;
}

}  // namespace

Limb limbNamed(std::string_view partName) {
    if (partName == "ArmLeft") return Limb::ArmLeft;
    if (partName == "ArmRight") return Limb::ArmRight;
    if (partName == "LegLeft") return Limb::LegLeft;
    if (partName == "LegRight") return Limb::LegRight;
    return Limb::None;
}

float limbAngle(const RunPose& pose, Limb limb) {
    switch (limb) {
        case Limb::LegLeft:
            return -pose.swing;
        case Limb::LegRight:
            return pose.swing;
        case Limb::ArmLeft:
            return pose.swing * kArmSwingRatio;
        case Limb::ArmRight:
            return -pose.swing * kArmSwingRatio;
        case Limb::None:
            break;
    }
    return 0;
}

const RunAnimator::State& RunAnimator::advance(std::uint64_t key, const MotionSample& sample) {
    State& s = states_[key];
    const float heading = headingOf(sample.forward);
    if (!s.started) {
        s.started = true;
        s.lastPosition = sample.position;
        s.lastHeading = heading;
        s.lastTime = sample.time;
        s.lastRealTime = sample.realTime;
        s.wasShown = sample.shown;
        return s;
    }
    const float dt = static_cast<float>(sample.time - s.lastTime);
    const float realDt = static_cast<float>(sample.realTime - s.lastRealTime);
    if (sample.shown) {
        if (dt <= 0) return s;
        s.crash = {};
        run(s, sample, dt);
    } else {
        if (dt <= 0 && realDt <= 0) return s;
        if (s.wasShown && s.run.pace >= kCrashPace) s.crash = {true};
        crash(s, std::max(realDt, 0.0f));
        s.run = {};
    }
    s.wasShown = sample.shown;
    s.lastPosition = sample.position;
    s.lastHeading = heading;
    s.lastTime = sample.time;
    s.lastRealTime = sample.realTime;
    return s;
}

void RunAnimator::run(State& s, const MotionSample& sample, float dt) {
    const Vec3 moved = sample.position - s.lastPosition;
    const float ground = std::hypot(moved.x, moved.z) / dt;
    RunPose& p = s.run;
    if (ground < kTeleportPace) p.pace = approach(p.pace, ground, kPaceResponse, dt);
    const float strides = std::min(kStridesAtBasePace * p.pace / kBasePace, kMaxStrides);
    p.phase = std::fmod(p.phase + kTwoPi * strides * dt, kTwoPi);
    // Below half the run's pace the stride shortens, down to standing still.
    const float stride = std::clamp(p.pace / (0.5f * kBasePace), 0.0f, 1.0f);
    p.swing = kMaxSwing * stride * std::sin(p.phase);
    p.bob = kMaxBob * stride * std::abs(std::sin(p.phase));
    const float turn = wrapAngle(headingOf(sample.forward) - s.lastHeading) / dt;
    const float bank =
        std::clamp(turn * kBankPerTurn * std::min(p.pace / kBasePace, 1.5f), -kMaxBank, kMaxBank);
    p.bank = approach(p.bank, bank, kBankResponse, dt);
}

void RunAnimator::crash(State& s, float dt) {
    CrashPose& c = s.crash;
    if (!c.active) return;
    c.age += dt;
    if (c.age >= kCrashSeconds) {
        c = {};
        return;
    }
    // Over in the first third, then lying there squashed a little.
    const float fall = std::min(c.age / (kCrashSeconds / 3), 1.0f);
    c.tumble = 1.45f * fall * fall;
    c.squash = 1 - 0.25f * fall;
    c.flash = std::max(0.0f, 1 - c.age / kFlashSeconds);
}

Spark crashSpark(const CrashPose& crash, int index) {
    if (!crash.active) return {};
    // Flung out all round, mostly backwards and up, the way the body is knocked.
    const float a = kTwoPi * (static_cast<float>(index) + 0.6f * spread(index, 1)) / kCrashSparks;
    const float out = 1.6f + 1.8f * spread(index, 2);
    const float up = 2.2f + 2.4f * spread(index, 3);
    const Vec3 flat{std::cos(a) * out, 0, std::sin(a) * out - 0.8f};
    const float t = crash.age;
    Spark s;
    s.position = {flat.x * t, kChestHeight + up * t - 0.5f * kSparkGravity * t * t, flat.z * t};
    s.velocity = {flat.x, up - kSparkGravity * t, flat.z};
    if (s.position.y < 0) {
        // Off the floor again, lower; its path after the bounce is a mirror of the fall.
        s.position.y = -s.position.y * kSparkBounce;
        s.velocity.y = -s.velocity.y * kSparkBounce;
    }
    s.size = kSparkSize * (0.6f + 0.8f * spread(index, 4)) *
             std::max(0.0f, 1 - t / (0.75f * kCrashSeconds));
    return s;
}

void RunAnimator::prune(double time) {
    std::erase_if(states_, [&](const auto& entry) {
        const double last = entry.second.lastTime;
        return last > time || last < time - kForgetSeconds;
    });
}

}  // namespace platform::anim
