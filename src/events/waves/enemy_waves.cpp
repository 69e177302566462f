/*
 * Plays four waves in a fixed order from one coroutine, each as a `waveOn`, a wait and a `waveOff`
 * on the same spawner. The pair changes the time scale and the emiss and speed keys, and `waveOff`
 * writes fixed normal values rather than restoring saved ones, so waves must not overlap.
 */
#include "events/waves/enemy_waves.h"

#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "state/keys.h"

namespace events {
namespace {

constexpr float kWaveSpeed = 17.4f;
constexpr float kNormalSpeed = 20;
constexpr float kWaveTimeScale = 1.15f;
constexpr float kBetweenWaves = 20;

}  // namespace

void EnemyWaves::fields(platform::Fields& f) {
    f("spanwer3", wave1);
    f("spanwer4", wave2);
    f("spanwer5", wave3);
    f("spanwer6", wave4);
    for (const char* off : {"spanwer3", "spanwer4", "spanwer5", "spanwer6"})
        f.switchedOffBySequence(off);
}

void EnemyWaves::start() {
    startSequence(waves());
}

platform::Sequence EnemyWaves::waves() {
    // The waves cover game seconds 120 to 160, 180 to 230, 250 to 310 and 330 to 390.
    co_await wait(120);
    waveOn(wave1, true);
    // The wait runs in scaled game time, so at 1.15 these 40 seconds last about 34.8 real ones.
    co_await wait(40);
    waveOff(wave1, true);
    co_await wait(kBetweenWaves);
    waveOn(wave2, false);
    co_await wait(50);
    waveOff(wave2, false);
    co_await wait(kBetweenWaves);
    waveOn(wave3, false);
    co_await wait(60);
    waveOff(wave3, false);
    co_await wait(kBetweenWaves);
    waveOn(wave4, false);
    co_await wait(60);
    waveOff(wave4, false);
}

void EnemyWaves::waveOn(platform::ObjectRef& spawner, bool spawnerFirst) {
    if (spawnerFirst) spawner.setActive(true);
    writeEmiss(1);
    if (!spawnerFirst) spawner.setActive(true);
    writeSpeed(kWaveSpeed);
    setTimeScale(kWaveTimeScale);
}

void EnemyWaves::waveOff(platform::ObjectRef& spawner, bool spawnerFirst) {
    if (spawnerFirst) spawner.setActive(false);
    writeEmiss(0);
    if (!spawnerFirst) spawner.setActive(false);
    writeSpeed(kNormalSpeed);
    setTimeScale(1);
}

void EnemyWaves::writeEmiss(int value) {
    effectFlag = value;
    prefs().setInt(keys::emiss, effectFlag);
}

void EnemyWaves::writeSpeed(float value) {
    speed = value;
    prefs().setFloat(keys::speed, speed);
}

}  // namespace events

DRIFT_SCRIPT_AS(events, EnemyWaves, "startenemys");
