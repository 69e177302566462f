/*
 * Stages the intro scene on a fixed timetable. `start` begins the coroutine and selects the intro
 * character; the coroutine then works down a list of waits and setActive calls, slows time three
 * times and ends by loading the run. Delays are relative to the step before, so lengthening one
 * wait shifts everything after it. Prefs carry the character and music choices, while the members
 * only hold the values last written.
 */
#include "intro/timechanger.h"

#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "state/keys.h"
#include "state/level.h"

namespace boosters {
namespace {

constexpr int kIntroCharacter = 3;
constexpr float kSlowMotion = 0.2f;

}  // namespace

// The leading :: is needed because the class has a member named `platform`, which hides the
// namespace of that name inside class scope.
void timechanger::fields(::platform::Fields& f) {
    f("turtle", turtle);
    f("monster", monster);
    f("particle", particle);
    f("particle2", particle2);
    f("monsters", monsters);
    f("cyl", cyl);
    f("cyl2", cyl2);
    f("meteor", meteor);
    f("meteor2", meteor2);
    f("hulk", hulk);
    f("hulkparticle", hulkparticle);
    f("cam1", cam1);
    f("cam2", cam2);
    f("PCscript", PCscript);
    f("PCscript1", PCscript1);
    f("turtle2", turtle2);
    f("hulk2", hulk2);
    f("bridge", bridge);
    f("cam3", cam3);
    f("turtle4", turtle4);
    f("monster4", monster4);
    f("plane", plane);
    f("end", end);
    f("platform", platform);
    f("next", next);
    // The names must match the strings bound above; they cover the fields on which the coroutine
    // calls setActive(false).
    for (const char* off : {"turtle", "monster", "cyl", "cyl2", "meteor", "meteor2", "hulk",
                            "turtle2", "hulk2", "cam2", "plane", "next"})
        f.switchedOffBySequence(off);
}

void timechanger::start() {
    startSequence(ExampleCoroutine());
    selectplayer = kIntroCharacter;
    prefs().setInt(keys::selectplayer, selectplayer);
}

::platform::Sequence timechanger::ExampleCoroutine() {
    destroyermusic = 1;
    prefs().setInt(keys::destroyermusic, destroyermusic);
    mus = 1;
    prefs().setInt(keys::mus, mus);
    co_await wait(7);
    turtle.setActive(true);
    co_await wait(1.8f);
    disable(PCscript);
    monster.setActive(true);
    co_await wait(5.15f);
    next.setActive(false);
    setTimeScale(kSlowMotion);
    co_await wait(0.8f);
    cyl.setActive(true);
    particle.setActive(true);
    co_await wait(0.1f);
    monster.setActive(false);
    meteor.setActive(true);
    meteor2.setActive(true);
    co_await wait(0.1f);
    cyl.setActive(false);
    co_await wait(0.5f);
    setTimeScale(1);
    co_await wait(2);
    meteor.setActive(false);
    meteor2.setActive(false);
    particle2.setActive(true);
    // The 1.6 game seconds that follow take 8 real seconds at scale 0.2.
    setTimeScale(kSlowMotion);
    co_await wait(1.6f);
    setTimeScale(1);
    monsters.setActive(true);
    co_await wait(2.75f);
    cyl2.setActive(true);
    co_await wait(0.6f);
    setTimeScale(kSlowMotion);
    cyl2.setActive(false);
    co_await wait(2);
    setTimeScale(1);
    hulkparticle.setActive(true);
    co_await wait(0.5f);
    hulk.setActive(true);
    co_await wait(4);
    // `turtle` and `hulk` give way to `turtle2` and `hulk2` in one step; a wait in between would
    // leave a gap or an overlap.
    turtle.setActive(false);
    hulk.setActive(false);
    turtle2.setActive(true);
    hulk2.setActive(true);
    co_await wait(5);
    cam2.setActive(true);
    bridge.setActive(true);
    co_await wait(5);
    turtle2.setActive(false);
    hulk2.setActive(false);
    cam2.setActive(false);
    cam3.setActive(true);
    turtle4.setActive(true);
    monster4.setActive(true);
    plane.setActive(false);
    platform.setActive(true);
    co_await wait(3.3f);
    disable(PCscript1);
    co_await wait(5.5f);
    end.setActive(true);
    co_await wait(3.5f);
    loadLevel(state::level::kRun);
}

void timechanger::disable(::platform::ScriptRef<run::moving>& mover) {
    // A null script is passed over, and only the script is disabled, not its object.
    if (auto* script = mover.get()) script->setEnabled(false);
}

}  // namespace boosters

DRIFT_SCRIPT(boosters, timechanger);
