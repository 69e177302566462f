/*
 * Runs one timed sequence, begun in `start`, that takes scene objects, the time scale and three
 * prefs keys through a burst and two fast phases. `ExampleCoroutine` decides when things happen,
 * while `fastPhaseOn` and `fastPhaseOff` hold the part both phases share. A phase must be closed
 * before the next one opens, since the closing steps write fixed normal values instead of saved
 * ones.
 */
#include "events/phases/expl.h"

#include "platform/core/engine.h"
#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "platform/services/device.h"
#include "state/keys.h"

namespace boosters {
namespace {

constexpr float kNormalSpeed = 20;
// 17.4 times the 1.15 time scale is about 20.01, so the two changes almost cancel out to the
// normal 20.
constexpr float kFastSpeed = 17.4f;
constexpr float kFastTimeScale = 1.15f;
constexpr float kBurstTimeScale = 0.2f;
constexpr int kShaking = 1;
constexpr int kResting = 5;

}  // namespace

void expl::fields(platform::Fields& f) {
    f("par1", par1);
    f("par2", par2);
    f("spawner", spawner);
    f("spawner2", spawner2);
    f("per1", per1);
    f("per2", per2);
    f("par3", par3);
    f("par4", par4);
    f("cam1", cam1);
    f("cam2", cam2);
    f("level1", level1);
    f("level2", level2);
    f("light1", light1);
    f("light2", light2);
    // These are exactly the fields that get setActive(false) in the sequence or its helpers; keep
    // the list in step with them.
    for (const char* off :
         {"spawner", "spawner2", "per1", "cam1", "cam2", "level1", "level2", "light1", "light2"})
        f.switchedOffBySequence(off);
}

void expl::start() {
    writeSpeed(kNormalSpeed);
    startSequence(ExampleCoroutine());
}

platform::Sequence expl::ExampleCoroutine() {
    co_await wait(35.5f);
    // The burst: the phase light, a vibration and a short slow motion.
    light1.setActive(false);
    light2.setActive(true);
    vibrate();
    setTimeScale(kBurstTimeScale);
    par1.setActive(true);
    par2.setActive(true);
    // Waits count game time, so at scale 0.2 these 0.35 seconds last about 1.75 real ones.
    co_await wait(0.35f);
    setTimeScale(1);
    spawner.setActive(true);
    co_await wait(0.5f);
    // The first fast phase.
    setTimeScale(kFastTimeScale);
    per2.setActive(true);
    per1.setActive(false);
    level1.setActive(true);
    fastPhaseOn();
    co_await wait(20);
    light1.setActive(true);
    light2.setActive(false);
    level1.setActive(false);
    // `fastPhaseOff` leaves the speed alone, so it is put back here.
    writeSpeed(kNormalSpeed);
    spawner.setActive(false);
    fastPhaseOff();
    co_await wait(20);
    // The second fast phase.
    light1.setActive(false);
    light2.setActive(true);
    level2.setActive(true);
    spawner2.setActive(true);
    setTimeScale(kFastTimeScale);
    per2.setActive(true);
    per1.setActive(false);
    fastPhaseOn();
    co_await wait(30);
    level2.setActive(false);
    light1.setActive(true);
    light2.setActive(false);
    writeSpeed(kNormalSpeed);
    spawner2.setActive(false);
    fastPhaseOff();
}

void expl::fastPhaseOn() {
    speed = kFastSpeed;
    shaker = kShaking;
    prefs().setInt(keys::shaker, shaker);
    emiss = 1;
    prefs().setInt(keys::emiss, emiss);
    prefs().setFloat(keys::speed, speed);
    cam1.setActive(false);
    cam2.setActive(true);
}

void expl::fastPhaseOff() {
    par3.setActive(true);
    par4.setActive(true);
    setTimeScale(1);
    shaker = kResting;
    prefs().setInt(keys::shaker, shaker);
    cam1.setActive(true);
    cam2.setActive(false);
    emiss = 0;
    prefs().setInt(keys::emiss, emiss);
}

void expl::writeSpeed(float value) {
    speed = value;
    prefs().setFloat(keys::speed, speed);
}

void expl::vibrate() {
    // Without a device service the vibration is skipped and the sequence goes on.
    if (auto* device = engine().services().device) device->vibrate();
}

}  // namespace boosters

DRIFT_SCRIPT(boosters, expl);
