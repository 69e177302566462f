#include "boosters/turbo/turbo_flight.h"

#include "boosters/common/booster_period.h"
#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "state/keys.h"

namespace boosters {
namespace {

constexpr float kSetDownHeight = -2.05f;
constexpr float kPacePerY = 4;
constexpr int kResting = 5;

}  // namespace

void TurboFlight::fields(platform::Fields& f) {
    f("cylinder", runner);
    f("flyter", flyer);
    f("y", lift);
    f("cam1", normalCamera);
    f("cam2", flightCamera);
    f("turbo10", turbo10);
    f("turbo15", turbo15);
    f("turbo25", turbo25);
    f("turbo40", turbo40);
    f("turbo60", turbo60);
}

void TurboFlight::start() {
    readLine();
    placeFlyer();
    startSequence(countdown());
}

// The runner's line is read before this frame's countdown places the flyer: at the first frame of
// a later flight the line kept from the last one lies far behind the runner, where the sweeper
// would remove the flyer it placed there for the rest of the run.
void TurboFlight::update() {
    readLine();
    startSequence(countdown());
    flyer->transform().translate({0, 0, kPacePerY * static_cast<float>(lift) * time().deltaTime});
    flightCamera.setActive(true);
    normalCamera.setActive(false);
}

void TurboFlight::readLine() {
    runnerX = prefs().getFloat(keys::lineX, runnerX);
    runnerZ = prefs().getFloat(keys::lineZ, runnerZ);
}

// The height is a whole-number half of `y`, truncated toward zero.
void TurboFlight::placeFlyer() {
    const int height = lift / 2;
    flyer->transform().setPosition({runnerX, static_cast<float>(height), runnerZ});
}

platform::Sequence TurboFlight::countdown() {
    turboLevel = prefs().getInt(keys::turbo, turboLevel);
    const int level = turboLevel;
    placeFlyer();
    const auto seconds = boosterSeconds(level);
    if (!seconds) co_return;
    co_await wait(*seconds);
    setDown(level);
}

void TurboFlight::setDown(int level) {
    const platform::Vec3 at = flyer->transform().position();
    landingX = at.x;
    landingZ = at.z;
    runner->transform().setPosition({landingX, kSetDownHeight, landingZ});
    runner.setActive(true);
    flyer.setActive(false);
    flightState = 0;
    prefs().setInt(keys::fly, flightState);
    effectFlag = 0;
    prefs().setInt(keys::emiss, effectFlag);
    flightCamera.setActive(false);
    normalCamera.setActive(true);
    shakeState = kResting;
    prefs().setInt(keys::shaker, shakeState);
    turboPending = 0;
    prefs().setInt(keys::turbospawner, turboPending);
    setLevelObjectActive(level, false, turbo10, turbo15, turbo25, turbo40, turbo60);
}

}  // namespace boosters

DRIFT_SCRIPT_AS(boosters, TurboFlight, "flying");
