#include "boosters/turbo/flying.h"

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

void flying::fields(platform::Fields& f) {
    f("cylinder", cylinder);
    f("flyter", flyter);
    f("y", y);
    f("cam1", cam1);
    f("cam2", cam2);
    f("turbo10", turbo10);
    f("turbo15", turbo15);
    f("turbo25", turbo25);
    f("turbo40", turbo40);
    f("turbo60", turbo60);
}

void flying::start() {
    readLine();
    placeFlyer();
    startSequence(ExampleCoroutine());
}

// The runner's line is read before this frame's countdown places the flyer: at the first frame of
// a later flight the line kept from the last one lies far behind the runner, where the sweeper
// would remove the flyer it placed there for the rest of the run.
void flying::update() {
    readLine();
    startSequence(ExampleCoroutine());
    flyter->transform().translate({0, 0, kPacePerY * static_cast<float>(y) * time().deltaTime});
    cam2.setActive(true);
    cam1.setActive(false);
}

void flying::readLine() {
    lineX = prefs().getFloat(keys::lineX, lineX);
    lineZ = prefs().getFloat(keys::lineZ, lineZ);
}

// The height is a whole-number half of `y`, truncated toward zero.
void flying::placeFlyer() {
    const int height = y / 2;
    flyter->transform().setPosition({lineX, static_cast<float>(height), lineZ});
}

platform::Sequence flying::ExampleCoroutine() {
    turbo = prefs().getInt(keys::turbo, turbo);
    const int level = turbo;
    placeFlyer();
    const auto seconds = boosterSeconds(level);
    if (!seconds) co_return;
    co_await wait(*seconds);
    setDown(level);
}

void flying::setDown(int level) {
    const platform::Vec3 at = flyter->transform().position();
    lineXF = at.x;
    lineZF = at.z;
    cylinder->transform().setPosition({lineXF, kSetDownHeight, lineZF});
    cylinder.setActive(true);
    flyter.setActive(false);
    fly = 0;
    prefs().setInt(keys::fly, fly);
    emiss = 0;
    prefs().setInt(keys::emiss, emiss);
    cam2.setActive(false);
    cam1.setActive(true);
    shaker = kResting;
    prefs().setInt(keys::shaker, shaker);
    turbospawner = 0;
    prefs().setInt(keys::turbospawner, turbospawner);
    setLevelObjectActive(level, false, turbo10, turbo15, turbo25, turbo40, turbo60);
}

}  // namespace boosters

DRIFT_SCRIPT(boosters, flying);
