// The sound switch of the menu, the random level music and the end of the carried-over music.
#include <gtest/gtest.h>

#include <array>

#include "menu/sound/menu_sound.h"
#include "menu/sound/random_track.h"
#include "menu/sound/sound_off_button.h"
#include "menu/sound/sound_on_button.h"
#include "menu/sound/tutorial_music_remover.h"
#include "platform/base/log.h"
#include "state/keys.h"
#include "support/fixture.h"

namespace {

using platform::Object;

// Tests the scripts that switch sound on and off, choose a level's music and end music carried
// over from an earlier level. They work together only through saved keys: the buttons write
// soundenable, the menu's script reads it in each frame, and mus and destroyermusic steer the
// other two. Tests set a key or click a button, run a frame, and read the volume, the active flags
// or the log.
class SoundTest : public testing_support::Fixture {};

TEST_F(SoundTest, TheTwoSoundButtonsWriteTheirOwnValue) {
    auto& off = makeButton("SoundOff");
    auto& on = makeButton("SoundOn");
    attach<menu::SoundOffButton>(off, {{"yourButton", off}, {"soundenable", 1}});
    attach<menu::SoundOnButton>(on, {{"yourButton", on}});
    frames();
    click(off);
    EXPECT_EQ(prefs().getInt(keys::soundenable, -1), 1);
    click(on);
    EXPECT_EQ(prefs().getInt(keys::soundenable, -1), 0);
}

TEST_F(SoundTest, TheMenuSilencesTheMasterVolumeButKeepsItsMusicActive) {
    auto& track = make("MenuMusic");
    track.setActive(false);
    auto& holder = make("Sound");
    attach<menu::MenuSound>(holder, {{"track", track}});
    frames();
    EXPECT_TRUE(track.activeSelf());  // sound on from a fresh install
    prefs().setInt(keys::soundenable, 1);
    frames();
    EXPECT_FLOAT_EQ(audio.masterVolume(), 0);
    EXPECT_TRUE(track.activeSelf());
    prefs().setInt(keys::soundenable, 3);  // unknown: nothing changes
    frames();
    EXPECT_FLOAT_EQ(audio.masterVolume(), 0);
    prefs().setInt(keys::soundenable, 0);
    frames();
    EXPECT_FLOAT_EQ(audio.masterVolume(), 1);
}

// A level that opens while sound is off is silent from its first frame; the music object of the
// menu still goes active, as the menu's rule never hides it.
TEST_F(SoundTest, AMenuThatOpensWithSoundOffIsSilentFromItsFirstFrame) {
    prefs().setInt(keys::soundenable, 1);
    auto& track = make("MenuMusic");
    auto& holder = make("Sound");
    attach<menu::MenuSound>(holder, {{"track", track}});
    frames();
    EXPECT_FLOAT_EQ(audio.masterVolume(), 0);
    EXPECT_TRUE(track.activeSelf());
}

class RandomSoundTest : public SoundTest {
protected:
    // Starts a randomsound over three fresh inactive tracks; the number of each shown.
    std::array<int, 3> drawOnce() {
        std::array<Object*, 3> tracks{&make("first"), &make("second"), &make("three")};
        for (Object* t : tracks) t->setActive(false);
        auto& holder = make("Music");
        attach<menu::RandomTrack>(
            holder, {{"first", *tracks[0]}, {"second", *tracks[1]}, {"three", *tracks[2]}});
        frames();
        std::array<int, 3> shown{};
        for (int i = 0; i < 3; ++i) shown[i] = tracks[i]->activeSelf() ? 1 : 0;
        for (Object* o : {tracks[0], tracks[1], tracks[2], &holder}) engine.destroyImmediate(*o);
        return shown;
    }
};

TEST_F(RandomSoundTest, PlaysNothingUnlessMusIsExactlyOne) {
    for (int mus : {0, 2, -1}) {
        prefs().setInt(keys::mus, mus);
        EXPECT_EQ(drawOnce(), (std::array<int, 3>{0, 0, 0})) << mus;
    }
}

TEST_F(RandomSoundTest, ShowsExactlyOneTrackEachWithTheSameChance) {
    prefs().setInt(keys::mus, 1);
    // A fixed seed gives the same draws in each run, so the limits below can't fail now and then
    // by chance.
    engine.random().seed(7);
    std::array<int, 3> total{};
    constexpr int kDraws = 900;
    for (int i = 0; i < kDraws; ++i) {
        const auto shown = drawOnce();
        ASSERT_EQ(shown[0] + shown[1] + shown[2], 1);
        for (int t = 0; t < 3; ++t) total[t] += shown[t];
    }
    for (int t = 0; t < 3; ++t) {
        // With 900 draws each track is expected 300 times, and counts from 241 to 359 pass. The
        // standard deviation is about 14, so the margin of 60 is more than four times that.
        EXPECT_GT(total[t], kDraws / 3 - 60) << t;
        EXPECT_LT(total[t], kDraws / 3 + 60) << t;
    }
}

// Its state goes to the log every frame, folded: a value is said once and its repeats counted.
TEST_F(SoundTest, CarriedMusicLogsItsStateAndGoesOnceDestroyermusicIsOne) {
    auto& music = make("TutorialMusic");
    attach<menu::TutorialMusicRemover>(music, {{"music", music}});
    platform::Log::clear();
    frames(3);
    EXPECT_EQ(platform::Log::lines(), std::vector<std::string>{"[test] 0"});
    const auto ref = music.ref();
    prefs().setInt(keys::destroyermusic, 1);
    frames();
    EXPECT_EQ(platform::Log::lines(),
              (std::vector<std::string>{"[test] 0", "[test] ... repeated 2 times", "[test] 1"}));
    EXPECT_FALSE(ref);
}

}  // namespace
