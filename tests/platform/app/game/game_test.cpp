// The game as the front ends compose it: it runs on exactly the backends it was given, refuses to
// start without one, saves at a level load and takes the backup, and has everything on disk when
// it ends.
#include "platform/app/game/game.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "../../prefs/prefs_test_support.h"
#include "platform/app/headless/headless_game.h"
#include "platform/audio/null_audio_backend.h"
#include "platform/prefs/memory_prefs_store.h"
#include "platform/prefs/prefs.h"
#include "platform/services/curl_downloader.h"
#include "platform/services/simulated_rewarded_video.h"

namespace {

using platform::game::Backends;
using platform::game::Game;
using platform::game::GameSetup;
using platform::headless::HeadlessGame;
using platform::testing_support::RawDb;
using platform::testing_support::SaveFolder;

constexpr double kDt = 1.0 / 60.0;
const std::filesystem::path kTestAssets = std::string(DRIFT_TEST_DIR) + "/levels/assets";

// Every part, in memory: nothing touches the disk, the network or a device.
Backends memoryBackends() {
    Backends b;
    b.audio = std::make_unique<platform::NullAudioBackend>();
    b.browser = std::make_unique<platform::RecordingBrowser>();
    b.settings = std::make_unique<platform::Settings>();
    b.device = std::make_unique<platform::HeadlessDevice>(b.settings.get());
    b.store = std::make_unique<platform::MemoryPrefsStore>();
    b.downloader = std::make_unique<platform::CurlDownloader>();
    b.ads = std::make_unique<platform::SimulatedRewardedVideo>();
    return b;
}

TEST(GameTest, TheEngineRunsOnThePartsItWasGiven) {
    Backends b = memoryBackends();
    auto* audio = platform::game::install(b.audio, std::make_unique<platform::NullAudioBackend>());
    const auto* browser = b.browser.get();
    const auto* device = b.device.get();
    const auto* settings = b.settings.get();
    const auto* downloader = b.downloader.get();
    const auto* ads = b.ads.get();
    Game game(GameSetup{kTestAssets, {}, 1}, std::move(b));

    const platform::Services& s = game.engine().services();
    EXPECT_EQ(s.browser, browser);
    EXPECT_EQ(s.device, device);
    EXPECT_EQ(s.settings, settings);
    EXPECT_EQ(s.downloader, downloader);
    EXPECT_EQ(s.ads, ads);
    EXPECT_EQ(&s.audio->backend(), audio);
    EXPECT_EQ(s.assets, kTestAssets);

    game.audio().setMasterVolume(0.5f);
    game.setSilenced(true);
    EXPECT_EQ(audio->masterVolume(), 0);
    game.setSilenced(false);
    EXPECT_EQ(audio->masterVolume(), 0.5f);
}

// A video on screen pauses the level: input a front end queues meanwhile is dropped, so the back
// key pressed under the video never reaches the level once the video has closed.
TEST(GameTest, InputQueuedUnderAVideoNeverReachesTheLevel) {
    Backends b = memoryBackends();
    auto* ads =
        platform::game::install(b.ads, std::make_unique<platform::SimulatedRewardedVideo>());
    Game game(GameSetup{kTestAssets, {}, 1}, std::move(b));
    ads->setAllReady(true);
    ads->initialize("1234567", true);
    ads->show();
    ASSERT_TRUE(ads->isShowing());
    const double clock = game.engine().time().time;
    game.engine().queueBack(true);
    game.frame(kDt);
    EXPECT_DOUBLE_EQ(game.engine().time().time, clock) << "no frame runs under a video";
    ads->finishShowing(platform::AdResult::Skipped);
    game.frame(kDt);
    EXPECT_FALSE(game.engine().input().backPressed());
    EXPECT_GT(game.engine().time().time, clock);
}

TEST(GameTest, AMissingBackendIsNamed) {
    struct Case {
        const char* name;
        void (*drop)(Backends&);
    };
    const Case cases[] = {
        {"audio", [](Backends& b) { b.audio.reset(); }},
        {"browser", [](Backends& b) { b.browser.reset(); }},
        {"settings", [](Backends& b) { b.settings.reset(); }},
        {"device", [](Backends& b) { b.device.reset(); }},
        {"store", [](Backends& b) { b.store.reset(); }},
        {"downloader", [](Backends& b) { b.downloader.reset(); }},
        {"ads", [](Backends& b) { b.ads.reset(); }},
    };
    for (const Case& c : cases) {
        Backends b = memoryBackends();
        c.drop(b);
        try {
            Game game(GameSetup{kTestAssets, {}, 1}, std::move(b));
            ADD_FAILURE() << "started without " << c.name;
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()), std::string("the game needs a backend: ") + c.name);
        }
    }
}

class GameStoreTest : public ::testing::Test {
protected:
    platform::headless::HeadlessOptions options() const {
        platform::headless::HeadlessOptions o;
        o.saveDir = saves.path();
        o.assetsDir = kTestAssets;
        return o;
    }
    // The stored value of an int key in one of the save folder's files, as text.
    std::string stored(const std::string& file, const std::string& key) const {
        RawDb db(saves.file(file), SQLITE_OPEN_READONLY);
        return db.text("SELECT value FROM prefs WHERE key = '" + key + "'");
    }

    SaveFolder saves;
};

TEST_F(GameStoreTest, ALevelLoadSavesAtOnceAndTakesTheBackup) {
    HeadlessGame headless(options());
    Game& game = headless.game();
    ASSERT_TRUE(game.engine().loadLevelNow(0));
    game.engine().prefs().setInt("money", 41);
    game.engine().loadLevel(0);
    game.frame(kDt);  // the load happens at the start of this frame
    EXPECT_EQ(stored("prefs.sqlite", "money"), "41");
    EXPECT_EQ(stored("prefs.backup.sqlite", "money"), "41");

    game.engine().prefs().setInt("money", 42);
    game.frame(kDt);  // no load: the backup stays as it was
    EXPECT_EQ(stored("prefs.backup.sqlite", "money"), "41");
}

TEST_F(GameStoreTest, WritesOfTheLastFrameAreOnDiskWhenTheGameEnds) {
    {
        HeadlessGame headless(options());
        Game& game = headless.game();
        ASSERT_TRUE(game.engine().loadLevelNow(0));
        game.frame(kDt);
        game.engine().prefs().setInt("money", 43);  // not yet handed to the store
    }
    EXPECT_EQ(stored("prefs.sqlite", "money"), "43");
}

}  // namespace
