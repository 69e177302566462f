// The listening video buttons: what makes them pressable, and which video rewards which button.
#include <gtest/gtest.h>

#include "ads/map_video_button.h"
#include "platform/core/script_registry.h"
#include "state/keys.h"
#include "state/level.h"
#include "support/fixture.h"

namespace {

class VideoRewardTest : public testing_support::Fixture {
protected:
    VideoRewardTest() { settings.setGameId("1234567"); }
    platform::Object& lock = make("Lock");
    platform::Object& price = make("Price");

    // The button a level places under `name`, its fields wired as the level would.
    void attachNamed(platform::Object& o, const char* name,
                     const std::vector<testing_support::Wiring>& wiring) {
        auto& s = engine.addScript(o, name, platform::ScriptRegistry::instance().create(name));
        wire(s, wiring);
        engine.awake(s);
    }
};

TEST_F(VideoRewardTest, BecomesPressableWithTheReadyCallOfItsOwnPlacementOnly) {
    ads.setAllReady(false);
    auto& b = makeButton("Video");
    attachNamed(
        b, "buylagoon",
        {{"myPlacementId", std::string("lagoonVideo")}, {"lagonlock", lock}, {"price", price}});
    frames();
    EXPECT_FALSE(buttonOf(b).interactable);
    ads.setAllReady(true);  // every placement but "lagoonVideo", which the service does not have
    frames(2);
    EXPECT_FALSE(buttonOf(b).interactable);
}

TEST_F(VideoRewardTest, TwoListenersOnOneVideoRewardOnlyTheButtonThatShowedIt) {
    ads.setAllReady(true);
    auto& lagoon = makeButton("LagoonVideo");
    auto& blackHole = makeButton("BlackHoleVideo");
    attachNamed(lagoon, "buylagoon", {{"lagonlock", lock}, {"price", price}});
    attachNamed(blackHole, "buyblackhole", {{"lagonlock", lock}, {"price", price}});
    frames();
    ASSERT_TRUE(buttonOf(blackHole).interactable);
    click(blackHole);
    ads.finishShowing(platform::AdResult::Finished);
    ads.update(0);
    EXPECT_EQ(prefs().getInt(keys::blackhole, 0), 1);
    EXPECT_EQ(prefs().getInt(keys::lagoon, 0), 0);
    frames();
    EXPECT_EQ(levels.loads, std::vector<int>{state::level::kBlackHoleRun});
}

}  // namespace
