// The menu's start button.
#include <gtest/gtest.h>

#include "shop/maps/start_run_button.h"
#include "state/keys.h"
#include "state/level.h"
#include "support/fixture.h"

namespace {

// Builds a Play button whose script is wired to that same object, runs one frame so the script can
// act, and hands the button back for a test to click or to check the prefs after.
class StartButtonTest : public testing_support::Fixture {
protected:
    platform::Object& startButton() {
        auto& b = makeButton("Play");
        attach<shop::StartRunButton>(b, {{"yourButton", b}});
        frames();
        return b;
    }
};

TEST_F(StartButtonTest, AFreshInstallGetsTheThirdCharacterAndAChosenOneIsKept) {
    startButton();
    EXPECT_EQ(prefs().getInt(keys::selectplayer, 0), 3);
    prefs().setInt(keys::selectplayer, 5);
    startButton();
    EXPECT_EQ(prefs().getInt(keys::selectplayer, 0), 5);
}

TEST_F(StartButtonTest, OpensTheDefaultMapsRunAndRecordsIt) {
    // Begins on map 2 so that the 0 read after the click shows a write.
    prefs().setInt(keys::gamemap, 2);
    auto& b = startButton();
    click(b);
    EXPECT_EQ(prefs().getInt(keys::gamemap, -1), 0);  // written before the new level starts
    frames();
    EXPECT_EQ(levels.loads, std::vector<int>{state::level::kRun});
}

}  // namespace
