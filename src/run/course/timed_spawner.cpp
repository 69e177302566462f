#include "run/course/timed_spawner.h"

#include "platform/prefs/prefs.h"
#include "run/course/spawn_pick.h"
#include "run/pace/flight_pace.h"
#include "state/keys.h"

namespace run {
namespace {

// A frame carries a flying spawner 2.3 times as far, so it lays its copies a twentieth closer
// than on foot: the longer frame steps then never open a gap between neighbours.
constexpr float kFlightCloser = 1.05f;

}  // namespace

void TimedSpawner::fields(platform::Fields& f) {
    f("cars", templates);
    f.requireItems("cars");
    f("delayTimer", interval);
    f("flightPaced", flightPaced);
}

void TimedSpawner::update() {
    float pace = 1;
    if (flightPaced) {
        flightState = prefs().getInt(keys::fly, flightState);
        pace = paceFor(flightState).value_or(0) / kRunPace;
        if (pace > 1) pace *= kFlightCloser;
    }
    timer -= time().deltaTime * pace;
    if (timer > 0) return;
    if (spawnPick(*this, templates, xMin, xMax, lastPick)) timer = interval;
}

}  // namespace run
