/*
 * Shakes the cameras' views from a crash until the jolt has faded or the body is shown again.
 * crashed finds or adds the script on the run's object and calls begin, which lists the cameras
 * and applies the first shake; update then ages the jolt and shakes again. Both endings go through
 * settle, which zeroes the views and drops the list.
 */
#include "run/camera/crash_jolt.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/core/engine.h"
#include "platform/core/script_registry.h"

namespace run {
namespace {

constexpr const char* kName = "crashjolt";
constexpr float kSeconds = 0.35f;  // of game time, from full strength to nothing
constexpr float kTilt = 5;         // degrees, at full strength
constexpr float kShakeRate = 90;   // radians of the shake per game second

}  // namespace

void CrashJolt::crashed(platform::Script& run, const platform::ObjectRef& body) {
    if (!body.activeSelf()) return;
    platform::Object& host = run.object();
    auto* jolt = dynamic_cast<CrashJolt*>(host.scriptByClass(kName));
    if (!jolt) {
        platform::Engine& engine = run.engine();
        // Added at the first crash and found again by class name at later ones. begin runs within
        // this same call, so the new script is woken by hand first.
        jolt =
            static_cast<CrashJolt*>(&engine.addScript(host, kName, std::make_unique<CrashJolt>()));
        engine.awake(*jolt);
    }
    jolt->begin(body);
}

void CrashJolt::begin(const platform::ObjectRef& body) {
    body_ = body;
    // The frame of the crash counts: the body was last seen running a frame ago.
    age_ = time().unscaledDeltaTime;
    jolting_ = true;
    // A crash during a running jolt lists the cameras anew, so none is held twice.
    cameras_.clear();
    engine().forEachObject([this](platform::Object& o) {
        if (o.camera()) cameras_.push_back(o.ref());
    });
    shake();
}

void CrashJolt::update() {
    if (!jolting_) return;
    // The caller has to hide the body before the next update, or the jolt ends here as if the run
    // had gone on.
    if (body_.activeSelf()) {
        settle();
        return;
    }
    age_ += time().unscaledDeltaTime;
    shake();
}

void CrashJolt::shake() {
    // Falls in a straight line: at an age of 0.07 s it is 1 - 0.2 = 0.8. A long frame can pass the
    // end, hence the floor at 0.
    const float strength = std::max(0.0f, 1 - age_ / kSeconds);
    if (strength <= 0) {
        settle();
        return;
    }
    const float shaking = std::sin(static_cast<float>(time().unscaledTime) * kShakeRate);
    // An object may have gone since begin listed it, so the reference and its camera are checked
    // at each use.
    for (const platform::ObjectRef& ref : cameras_)
        if (platform::Camera* camera = ref ? ref->camera() : nullptr) {
            camera->viewOffset = {0.25f * strength * shaking, 0.45f * strength, -0.45f * strength};
            // The factor swings between 0.4 and 1, so the tilt keeps to one side: 2 to 5 degrees
            // at full strength.
            camera->viewRoll = kTilt * strength * (0.7f + 0.3f * shaking);
        }
}

void CrashJolt::settle() {
    jolting_ = false;
    for (const platform::ObjectRef& ref : cameras_)
        if (platform::Camera* camera = ref ? ref->camera() : nullptr) {
            camera->viewOffset = {};
            camera->viewRoll = 0;
        }
    cameras_.clear();
}

}  // namespace run

DRIFT_SCRIPT_AS(run, CrashJolt, "crashjolt");
