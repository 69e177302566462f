/*
 * Schedules four enemy waves in a coroutine that `start` launches, switching one spawner on and
 * off per wave. `waveOn` and `waveOff` also set the emiss and speed keys and the time scale;
 * nothing here resets them on its own, so each `waveOn` needs its `waveOff`.
 */
#include "events/waves/startenemys.h"

#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "state/keys.h"

namespace boosters {
namespace {

// Multiplied by the 1.15 time scale this is about 20.01, next to the normal 20.
constexpr float kWaveSpeed = 17.4f;
constexpr float kNormalSpeed = 20;
constexpr float kWaveTimeScale = 1.15f;
constexpr float kBetweenWaves = 20;

}  // namespace

void startenemys::fields(platform::Fields& f) {
    f("spanwer3", spanwer3);
    f("spanwer4", spanwer4);
    f("spanwer5", spanwer5);
    f("spanwer6", spanwer6);
    // Each spawner ends its wave switched off, so all four names are listed.
    for (const char* off : {"spanwer3", "spanwer4", "spanwer5", "spanwer6"})
        f.switchedOffBySequence(off);
}

void startenemys::start() {
    startSequence(enemys());
}

platform::Sequence startenemys::enemys() {
    co_await wait(120);
    waveOn(spanwer3, true);
    co_await wait(40);
    waveOff(spanwer3, true);
    co_await wait(kBetweenWaves);
    waveOn(spanwer4, false);
    co_await wait(50);
    waveOff(spanwer4, false);
    co_await wait(kBetweenWaves);
    waveOn(spanwer5, false);
    co_await wait(60);
    waveOff(spanwer5, false);
    co_await wait(kBetweenWaves);
    waveOn(spanwer6, false);
    co_await wait(60);
    waveOff(spanwer6, false);
}

// `spawnerFirst` affects the order only: true switches the spawner before emiss is written, false
// after it.
void startenemys::waveOn(platform::ObjectRef& spawner, bool spawnerFirst) {
    if (spawnerFirst) spawner.setActive(true);
    writeEmiss(1);
    if (!spawnerFirst) spawner.setActive(true);
    writeSpeed(kWaveSpeed);
    setTimeScale(kWaveTimeScale);
}

void startenemys::waveOff(platform::ObjectRef& spawner, bool spawnerFirst) {
    if (spawnerFirst) spawner.setActive(false);
    writeEmiss(0);
    if (!spawnerFirst) spawner.setActive(false);
    writeSpeed(kNormalSpeed);
    setTimeScale(1);
}

void startenemys::writeEmiss(int value) {
    emiss = value;
    prefs().setInt(keys::emiss, emiss);
}

void startenemys::writeSpeed(float value) {
    speed = value;
    prefs().setFloat(keys::speed, speed);
}

}  // namespace boosters

DRIFT_SCRIPT(boosters, startenemys);
