/*
 * Plays the intro as one linear coroutine in which waits separate batches of objects switched on
 * or off, and the last step loads the run level. `start` launches it and stores the chosen
 * character in prefs, while the coroutine's opening lines set the two music keys. Slow motion is
 * opened and closed by hand, so an edit between two setTimeScale calls must keep the closing one.
 * Movers are stopped by disabling their script, without touching the object's active state.
 */
#include "intro/intro_timeline.h"

#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "state/keys.h"
#include "state/level.h"

namespace intro {
namespace {

constexpr int kIntroCharacter = 3;
constexpr float kSlowMotion = 0.2f;

}  // namespace

void IntroTimeline::fields(platform::Fields& f) {
    f("turtle", turtle);
    f("monster", monster);
    f("particle", strikeFlash);
    f("particle2", impact);
    f("monsters", horde);
    f("cyl", strike);
    f("cyl2", strike2);
    f("meteor", meteor);
    f("meteor2", meteor2);
    f("hulk", hulk);
    f("hulkparticle", hulkFlash);
    f("cam1", camera);
    f("cam2", bridgeView);
    f("PCscript", turtleMover);
    f("PCscript1", monster4Mover);
    f("turtle2", turtle2);
    f("hulk2", hulk2);
    f("bridge", bridge);
    f("cam3", platformView);
    f("turtle4", turtle4);
    f("monster4", monster4);
    f("plane", meadow);
    f("end", end);
    f("platform", stage);
    f("next", title);
    // Lists the fields that the timeline hides at some point. A new setActive(false) on another
    // field means a new name here, spelled as in the bindings above, such as "cyl" for `strike`.
    for (const char* off : {"turtle", "monster", "cyl", "cyl2", "meteor", "meteor2", "hulk",
                            "turtle2", "hulk2", "cam2", "plane", "next"})
        f.switchedOffBySequence(off);
}

void IntroTimeline::start() {
    startSequence(timeline());
    character = kIntroCharacter;
    prefs().setInt(keys::selectplayer, character);
}

platform::Sequence IntroTimeline::timeline() {
    menuMusicOff = 1;
    prefs().setInt(keys::destroyermusic, menuMusicOff);
    runMusic = 1;
    prefs().setInt(keys::mus, runMusic);
    co_await wait(7);
    turtle.setActive(true);
    co_await wait(1.8f);
    disable(turtleMover);
    monster.setActive(true);
    co_await wait(5.15f);
    title.setActive(false);
    // The scale stays at 0.2 for 0.8 + 0.1 + 0.1 + 0.5 = 1.5 game seconds, which is 7.5 real ones.
    setTimeScale(kSlowMotion);
    co_await wait(0.8f);
    strike.setActive(true);
    strikeFlash.setActive(true);
    co_await wait(0.1f);
    monster.setActive(false);
    meteor.setActive(true);
    meteor2.setActive(true);
    co_await wait(0.1f);
    strike.setActive(false);
    co_await wait(0.5f);
    setTimeScale(1);
    co_await wait(2);
    meteor.setActive(false);
    meteor2.setActive(false);
    impact.setActive(true);
    setTimeScale(kSlowMotion);
    co_await wait(1.6f);
    setTimeScale(1);
    horde.setActive(true);
    co_await wait(2.75f);
    strike2.setActive(true);
    co_await wait(0.6f);
    setTimeScale(kSlowMotion);
    strike2.setActive(false);
    co_await wait(2);
    setTimeScale(1);
    hulkFlash.setActive(true);
    co_await wait(0.5f);
    hulk.setActive(true);
    co_await wait(4);
    turtle.setActive(false);
    hulk.setActive(false);
    turtle2.setActive(true);
    hulk2.setActive(true);
    co_await wait(5);
    bridgeView.setActive(true);
    bridge.setActive(true);
    co_await wait(5);
    turtle2.setActive(false);
    hulk2.setActive(false);
    // The bridge view goes off and the platform view comes on in one step, with no wait between
    // them.
    bridgeView.setActive(false);
    platformView.setActive(true);
    turtle4.setActive(true);
    monster4.setActive(true);
    meadow.setActive(false);
    stage.setActive(true);
    co_await wait(3.3f);
    disable(monster4Mover);
    co_await wait(5.5f);
    end.setActive(true);
    co_await wait(3.5f);
    loadLevel(state::level::kRun);
}

void IntroTimeline::disable(platform::ScriptRef<run::ForwardMover>& mover) {
    // A mover that yields no script is skipped, and the timeline carries on without it.
    if (auto* script = mover.get()) script->setEnabled(false);
}

}  // namespace intro

DRIFT_SCRIPT_AS(intro, IntroTimeline, "timechanger");
