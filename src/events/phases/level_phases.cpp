/*
 * Drives the phase changes from a single coroutine begun in `start`, where waits alternate with
 * batches of setActive calls, time scale changes and prefs writes. The two fast phases differ in
 * scenery, hazards and length, and share `fastPhaseOn` and `fastPhaseOff` for the shake, the
 * effect flag and the camera. Those helpers are not exact opposites: the sequence itself raises
 * the time scale before the first and restores the speed before the second. The members hold the
 * values last written to the prefs keys.
 */
#include "events/phases/level_phases.h"

#include "platform/core/engine.h"
#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "platform/services/device.h"
#include "state/keys.h"

namespace events {
namespace {

constexpr float kNormalSpeed = 20;
constexpr float kFastSpeed = 17.4f;
constexpr float kFastTimeScale = 1.15f;
constexpr float kBurstTimeScale = 0.2f;
constexpr int kShaking = 1;
constexpr int kResting = 5;

}  // namespace

void LevelPhases::fields(platform::Fields& f) {
    f("par1", shockwave);
    f("par2", portal);
    f("spawner", firstHazards);
    f("spawner2", secondHazards);
    f("per1", calmTrail);
    f("per2", fireTrail);
    f("par3", halo);
    f("par4", embers);
    f("cam1", normalCamera);
    f("cam2", phaseCamera);
    f("level1", firstScenery);
    f("level2", secondScenery);
    f("light1", normalSun);
    f("light2", phaseSun);
    // The nine names are the fields that the sequence or its helpers switch off; shockwave,
    // portal, fireTrail, halo and embers are only switched on here.
    for (const char* off :
         {"spawner", "spawner2", "per1", "cam1", "cam2", "level1", "level2", "light1", "light2"})
        f.switchedOffBySequence(off);
}

void LevelPhases::start() {
    writeSpeed(kNormalSpeed);
    startSequence(phases());
}

platform::Sequence LevelPhases::phases() {
    // Counted in game seconds, the fast phases run from 36.35 to 56.35 and from 76.35 to 106.35.
    co_await wait(35.5f);
    // The burst: the phase light, a vibration and a short slow motion.
    normalSun.setActive(false);
    phaseSun.setActive(true);
    vibrate();
    setTimeScale(kBurstTimeScale);
    shockwave.setActive(true);
    portal.setActive(true);
    co_await wait(0.35f);
    setTimeScale(1);
    // In this phase the hazards come on half a game second before the speed-up; in the second
    // phase both happen in one step.
    firstHazards.setActive(true);
    co_await wait(0.5f);
    // The first fast phase.
    setTimeScale(kFastTimeScale);
    fireTrail.setActive(true);
    calmTrail.setActive(false);
    firstScenery.setActive(true);
    fastPhaseOn();
    co_await wait(20);
    normalSun.setActive(true);
    phaseSun.setActive(false);
    firstScenery.setActive(false);
    writeSpeed(kNormalSpeed);
    firstHazards.setActive(false);
    fastPhaseOff();
    co_await wait(20);
    // The second fast phase.
    normalSun.setActive(false);
    phaseSun.setActive(true);
    secondScenery.setActive(true);
    secondHazards.setActive(true);
    setTimeScale(kFastTimeScale);
    fireTrail.setActive(true);
    calmTrail.setActive(false);
    fastPhaseOn();
    co_await wait(30);
    secondScenery.setActive(false);
    normalSun.setActive(true);
    phaseSun.setActive(false);
    writeSpeed(kNormalSpeed);
    secondHazards.setActive(false);
    fastPhaseOff();
}

void LevelPhases::fastPhaseOn() {
    speed = kFastSpeed;
    shakeState = kShaking;
    prefs().setInt(keys::shaker, shakeState);
    effectFlag = 1;
    prefs().setInt(keys::emiss, effectFlag);
    prefs().setFloat(keys::speed, speed);
    normalCamera.setActive(false);
    phaseCamera.setActive(true);
}

void LevelPhases::fastPhaseOff() {
    halo.setActive(true);
    embers.setActive(true);
    // Ends the 1.15 scale that the sequence set before calling `fastPhaseOn`.
    setTimeScale(1);
    shakeState = kResting;
    prefs().setInt(keys::shaker, shakeState);
    normalCamera.setActive(true);
    phaseCamera.setActive(false);
    effectFlag = 0;
    prefs().setInt(keys::emiss, effectFlag);
}

void LevelPhases::writeSpeed(float value) {
    speed = value;
    prefs().setFloat(keys::speed, speed);
}

void LevelPhases::vibrate() {
    if (auto* device = engine().services().device) device->vibrate();
}

}  // namespace events

DRIFT_SCRIPT_AS(events, LevelPhases, "expl");
