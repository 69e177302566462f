// Pausing and resuming a run, and the sound switch of the run levels.
#include <gtest/gtest.h>

#include "menu/pause/pause_button.h"
#include "menu/pause/resume_button.h"
#include "state/keys.h"
#include "support/fixture.h"

namespace {

using platform::Object;

// Pauses and resumes a run by clicking the two buttons and checks the time scale, the objects on
// screen and the master volume. The objects are members, made before a test's body runs, and both
// scripts are wired to the same ones, so what one hides the other can show again. A test sets
// "destroyermusic" before the first frame when it needs a working pause button. The sound tests
// then change "soundenable" between frames and need no click.
class PauseTest : public testing_support::Fixture {
protected:
    Object& pauzer = inactive("PausePanel");
    Object& track = make("Music");
    Object& s1 = make("Sound1");
    Object& s2 = make("Sound2");
    Object& s3 = make("Sound3");
    Object& inter = make("Controls");
    Object& indicators = make("Indicators");
    Object& levelsBar = make("Levels");
    Object& magn = make("MagnetIndicator");
    Object& shield = make("ShieldIndicator");
    Object& slider = make("Slider");
    // These four are real buttons because the tests click them or read whether they react; the
    // objects above are only shown and hidden.
    Object& home = makeButton("Home");
    Object& count = makeButton("Count");
    Object& pauseButton = makeButton("Pause");
    Object& resumeButton = makeButton("Resume");

    Object& inactive(std::string name) {
        Object& o = make(std::move(name));
        o.setActive(false);
        return o;
    }
    // The field names are the script's own and differ from those in addResume() for the same
    // objects: the indicators are wired to indicators here and to indicator there. A renamed field
    // has to be followed in the right one of the two.
    menu::PauseButton& addPause() {
        return attach<menu::PauseButton>(pauseButton, {{"yourButton", pauseButton},
                                                       {"pauzer", pauzer},
                                                       {"track", track},
                                                       {"s1", s1},
                                                       {"s2", s2},
                                                       {"s3", s3},
                                                       {"inter", inter},
                                                       {"indicators", indicators},
                                                       {"levels", levelsBar},
                                                       {"magn", magn},
                                                       {"shit", shield},
                                                       {"home", home},
                                                       {"count", count},
                                                       {"slider", slider}});
    }
    // Resuming gets neither the music and sound objects nor home and count, so it cannot change
    // them; the sound rule belongs to the pause script.
    void addResume() {
        attach<menu::ResumeButton>(resumeButton, {{"yourButton", resumeButton},
                                                  {"pauzer", pauzer},
                                                  {"inter", inter},
                                                  {"indicator", indicators},
                                                  {"levels", levelsBar},
                                                  {"magn", magn},
                                                  {"shield", shield},
                                                  {"slider", slider}});
    }
    // The panel and the six run controls are never on screen together, so one flag describes both
    // sides.
    void expectControlsShown(bool shown) {
        for (Object* o : {&inter, &indicators, &levelsBar, &magn, &shield, &slider})
            EXPECT_EQ(o->activeSelf(), shown) << o->name();
        EXPECT_EQ(pauzer.activeSelf(), !shown);
    }
};

TEST_F(PauseTest, BeforeDestroyermusicThereIsNoPauseControlAndHomeAndCountDoNotReact) {
    addPause();
    frames();
    EXPECT_FALSE(pauseButton.activeSelf());
    EXPECT_FALSE(buttonOf(home).interactable);
    EXPECT_FALSE(buttonOf(count).interactable);
    EXPECT_TRUE(home.activeSelf());  // still on screen
    // Its sound rule does not run either: the object is inactive.
    prefs().setInt(keys::soundenable, 1);
    frames();
    EXPECT_TRUE(track.activeSelf());
    EXPECT_FLOAT_EQ(audio.masterVolume(), 1);
}

TEST_F(PauseTest, PauseFreezesTimeAndSwapsTheControlsForThePanel) {
    // Without this key the pause button hides itself in the first frame and there is nothing to
    // click.
    prefs().setInt(keys::destroyermusic, 1);
    addPause();
    addResume();
    frames();
    EXPECT_TRUE(pauseButton.activeSelf());
    EXPECT_TRUE(buttonOf(home).interactable);
    click(pauseButton);
    EXPECT_FLOAT_EQ(engine.timeScale(), 0);
    expectControlsShown(false);
    const double frozen = engine.time().time;
    // Thirty frames at time scale 0 add thirty times nothing, so the game clock must stand at
    // exactly the same value.
    frames(30);
    EXPECT_DOUBLE_EQ(engine.time().time, frozen);
    click(resumeButton);  // the panel's buttons still react
    EXPECT_FLOAT_EQ(engine.timeScale(), 1);
    expectControlsShown(true);
}

TEST_F(PauseTest, ResumeSetsExactlyNormalSpeedAfterAFastPhase) {
    prefs().setInt(keys::destroyermusic, 1);
    addPause();
    addResume();
    // Pausing replaces 1.15 with 0 and the old speed is not brought back: resuming gives 1. The
    // check below uses plain equality, so a value merely close to 1 would not pass.
    engine.setTimeScale(1.15f);
    frames();
    click(pauseButton);
    click(resumeButton);
    EXPECT_EQ(engine.timeScale(), 1.0f);
}

TEST_F(PauseTest, TheRunSoundRuleFollowsSoundenableEveryFrame) {
    prefs().setInt(keys::destroyermusic, 1);
    addPause();
    frames();
    // The key works against its name: 1 silences the game and 0 turns the sound on.
    prefs().setInt(keys::soundenable, 1);
    frames();
    EXPECT_FLOAT_EQ(audio.masterVolume(), 0);
    for (Object* o : {&track, &s1, &s2, &s3}) EXPECT_FALSE(o->activeSelf()) << o->name();
    // Sound on again: the music comes back (the sound objects wait for their own triggers).
    prefs().setInt(keys::soundenable, 0);
    frames();
    EXPECT_TRUE(track.activeSelf());
    EXPECT_FALSE(s1.activeSelf());
    EXPECT_FLOAT_EQ(audio.masterVolume(), 1);
}

TEST_F(PauseTest, AnUnknownSoundenableChangesNothing) {
    prefs().setInt(keys::destroyermusic, 1);
    addPause();
    frames();
    prefs().setInt(keys::soundenable, 1);
    frames();
    // The game is already silent at this point, so treating 2 like 0 would bring back the music
    // and the volume of 1. From the state with sound on, that mistake would not show.
    prefs().setInt(keys::soundenable, 2);
    frames();
    EXPECT_FALSE(track.activeSelf());
    EXPECT_FLOAT_EQ(audio.masterVolume(), 0);
}

}  // namespace
