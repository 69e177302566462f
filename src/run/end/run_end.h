#pragma once
// The end of a run at an obstacle, shared by the run scripts (RunScore, BlockCountScore).
#include <cstdint>
#include <string>

#include "platform/core/fields.h"

namespace platform {
class Object;
class Script;
}  // namespace platform

namespace run {

// The calling script's caches of "coin", "money" and "maxcoin".
struct PurseCache {
    int coin = 0;
    int money = 0;
    int maxcoin = 0;
};

// The run script's end screen and HUD, and what the run leaves.
struct RunEnd {
    platform::Script* mover = nullptr;  // the runner's movement; nullptr when unset
    platform::ObjectRef endScreen, restartButton, continueButton, body, scoreDisplay, steerHint,
        pauseButton;
    platform::LabelRef finalScoreLabel;
    std::string scoreText;
    int continuesUsed = 0;
    std::int64_t extra = 0;  // paid on top of the run's coins
};

// In this order: the runner stops; the end screen shows the score; the continue button follows
// "adsnumber" (0 shows it, 1 hides it, anything else leaves it); the view jolts (a crash: the
// body was shown until now) and the body goes; the obstacle (if the run ended at one, not by
// leaving the course) stops colliding; the HUD goes; the run's coins not paid yet
// (state/run_purse.h) and `extra` go into "money" (kept within range) and "maxcoin" rises to the
// run's coins when they reach it. `run` is the run script ending its run.
void endRunAt(platform::Script& run, platform::Object* obstacle, const RunEnd& end,
              PurseCache& purse);

}  // namespace run
