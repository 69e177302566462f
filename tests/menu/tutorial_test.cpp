// The tutorial: its start from the menu, its timeline and hand-over, the one-time hint, and its
// restart button.
#include <gtest/gtest.h>

#include "menu/navigation/start_intro_button.h"
#include "menu/tutorial/restart_tutorial_button.h"
#include "menu/tutorial/slow_motion_hint.h"
#include "menu/tutorial/start_tutorial_button.h"
#include "menu/tutorial/tutorial_timeline.h"
#include "state/keys.h"
#include "state/level.h"
#include "support/fixture.h"

namespace {

using platform::Object;

class TutorialTest : public testing_support::Fixture {
protected:
    TutorialTest() {
        engine.loadLevelNow(state::level::kTutorial);  // reloads need a level
        // Forgets the constructor's own load, so the tests see just the loads they cause.
        levels.loads.clear();
    }
    // Objects start inactive, so finding one active later means the script under test showed it.
    Object& hidden(const char* name) {
        Object& o = make(name);
        o.setActive(false);
        return o;
    }
};

TEST_F(TutorialTest, StartingTheTutorialRecordsItBeforeTheLoad) {
    prefs().setInt(keys::coin, 17);
    auto& button = makeButton("Tutorial");
    attach<menu::StartTutorialButton>(button, {{"yourButton", button}});
    frames();
    click(button);
    EXPECT_EQ(prefs().getInt(keys::startlearning, 0), 1);  // at the click, before the load
    // The fallback of -1 tells a stored 0 from a key that was removed or never written.
    EXPECT_EQ(prefs().getInt(keys::coin, -1), 0);
    // The click only asks for the load, which takes place in the next frame. That leaves a frame
    // in which the values can be seen already written.
    EXPECT_TRUE(levels.loads.empty());
    frames();
    EXPECT_EQ(levels.loads, std::vector<int>{state::level::kTutorial});
}

TEST_F(TutorialTest, StartingTheIntroClearsTheCoins) {
    prefs().setInt(keys::coin, 17);
    auto& button = makeButton("Intro");
    attach<menu::StartIntroButton>(button, {{"yourButton", button}});
    frames();
    click(button);
    frames();
    EXPECT_EQ(prefs().getInt(keys::coin, -1), 0);
    EXPECT_EQ(levels.loads, std::vector<int>{state::level::kIntro});
}

TEST_F(TutorialTest, TheTimelineShowsItsHintsOnTimeAndHandsOverWithTheMusic) {
    Object& but = hidden("Steer");
    Object& exp1 = hidden("Coins");
    Object& expl2 = hidden("Avoid");
    Object& but2 = hidden("Ready");
    Object& music = make("TutorialMusic");
    attach<menu::TutorialTimeline>(
        make("Tutorial"),
        {{"but", but}, {"exp1", exp1}, {"expl2", expl2}, {"but2", but2}, {"music", music}});
    struct Moment {
        double at;  // game seconds after the level started
        // exp1 stands for three objects that appear together: exp1, expl2 and but2.
        bool but, exp1, loaded;
    };
    // Each change lies between two rows at most 0.1 s apart: the first hint appears between 1.75
    // and 1.85, goes by 7.0, the other three appear by 8.0 and the load comes by 8.6. A frame at
    // double speed is about 0.03 game seconds, so overshooting a row does not reach the next.
    const Moment moments[] = {{1.75, false, false, false}, {1.85, true, false, false},
                              {6.9, true, false, false},   {7.0, false, false, false},
                              {7.9, false, false, false},  {8.0, false, true, false},
                              {8.5, false, true, false},   {8.6, false, true, true}};
    frames();  // starts the timeline
    const double started = engine.time().time;
    engine.setTimeScale(2);  // game time, not real time, decides
    for (const Moment& m : moments) {
        // Waits for what is left until the absolute moment, so overshoot does not add up. If the
        // row for 1.75 ended at 1.78, the next waits 0.07 s and not 0.10 s.
        gameSeconds(started + m.at - engine.time().time);
        SCOPED_TRACE(m.at);
        // The hints belong to the level that the load replaces, so they are not looked at once it
        // has happened.
        if (!m.loaded) {
            EXPECT_EQ(but.activeSelf(), m.but);
            EXPECT_EQ(exp1.activeSelf() && expl2.activeSelf() && but2.activeSelf(), m.exp1);
        }
        EXPECT_EQ(!levels.loads.empty(), m.loaded);
    }
    EXPECT_EQ(levels.loads, std::vector<int>{state::level::kRun});
    // The music can still be read after the load because it was marked to survive it.
    EXPECT_TRUE(music.survivesLoads());
    EXPECT_FALSE(music.destroyed());
    // The double speed set above must not carry over into the run.
    EXPECT_FLOAT_EQ(engine.timeScale(), 1);
}

// After a restart has ended the tutorial's music, a replayed tutorial has no music of its own to
// carry over; its hand-over must not reach for the removed object.
TEST_F(TutorialTest, AReplayWhoseMusicIsAlreadyGoneHandsOverWithoutReachingForIt) {
    Object& music = make("TutorialMusic");
    attach<menu::TutorialTimeline>(make("Tutorial"), {{"but", hidden("Steer")},
                                                      {"exp1", hidden("Coins")},
                                                      {"expl2", hidden("Avoid")},
                                                      {"but2", hidden("Ready")},
                                                      {"music", music}});
    frames();
    // The removal is complete after the next frame, and the timeline is then left with a reference
    // to nothing.
    engine.destroy(music.ref());
    frames();
    // Cleared after the removal, so the check below covers just the rest of the timeline and its
    // hand-over.
    platform::Log::clear();
    gameSeconds(9);
    EXPECT_EQ(levels.loads, std::vector<int>{state::level::kRun});
    EXPECT_FALSE(platform::Log::contains("missing or destroyed"));
}

TEST_F(TutorialTest, TheHintSlowsTheGameToATenthOnceAndIsNeverShownAgain) {
    Object& hint = hidden("Hint");
    // Each holder carries a fresh script, so a second one stands for the level being opened again
    // with the same stored values.
    auto addHint = [&] {
        Object& holder = make("Hint holder");
        attach<menu::SlowMotionHint>(holder, {{"studing", hint}});
        return &holder;
    };
    Object* holder = addHint();
    frames();
    gameSeconds(0.45);
    EXPECT_FLOAT_EQ(engine.timeScale(), 1);
    EXPECT_FALSE(hint.activeSelf());
    while (engine.timeScale() == 1) frames();
    EXPECT_FLOAT_EQ(engine.timeScale(), 0.1f);
    EXPECT_TRUE(hint.activeSelf());
    const double slowFrom = engine.time().unscaledTime;
    while (engine.timeScale() != 1) frames();
    // At a tenth of the speed, half a game second takes 5 real seconds; the tolerance is three
    // frames.
    EXPECT_NEAR(engine.time().unscaledTime - slowFrom, 5, 0.05);  // half a game second
    EXPECT_TRUE(hint.activeSelf());
    // The hint is recorded as seen when it ends, not when it appears, which is what lets a hint
    // cut short come again.
    EXPECT_FALSE(prefs().find("lean"));
    // The hint stays for one more game second at normal speed; the extra 0.02 s allows for a
    // frame's rounding.
    gameSeconds(1.02);
    EXPECT_FALSE(hint.activeSelf());
    EXPECT_EQ(prefs().getInt(keys::lean, 0), 1);

    // The first holder goes, so a hint seen from here on could only come from the second.
    engine.destroyImmediate(*holder);
    addHint();
    frames();
    gameSeconds(1);
    EXPECT_FLOAT_EQ(engine.timeScale(), 1);
    EXPECT_FALSE(hint.activeSelf());
}

TEST_F(TutorialTest, AHintCutShortComesAgainNextTime) {
    Object& hint = hidden("Hint");
    Object& holder = make("Hint holder");
    attach<menu::SlowMotionHint>(holder, {{"studing", hint}});
    frames();
    gameSeconds(0.7);
    holder.setActive(false);  // the level is left in the middle of the hint
    // Long enough for the rest of the hint, half a slowed game second and one more, had hiding the
    // holder not stopped it.
    gameSeconds(2);
    EXPECT_FALSE(prefs().find("lean"));
}

TEST_F(TutorialTest, RestartReloadsTheTutorialAndTouchesNothingElse) {
    // The speed of the slow-motion hint, from which a restart may well be pressed; the button
    // leaves it as it is.
    engine.setTimeScale(0.1f);
    auto& button = makeButton("Restart");
    attach<menu::RestartTutorialButton>(button, {{"yourButton", button}});
    frames();
    click(button);
    frames();
    EXPECT_EQ(levels.loads, std::vector<int>{state::level::kTutorial});
    EXPECT_FLOAT_EQ(engine.timeScale(), 0.1f);
    EXPECT_TRUE(prefs().all().empty());
}

}  // namespace
