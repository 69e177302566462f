#pragma once
// `runner shot --level N [--seconds S | --after-crash S] [--size WxH] --out FILE.png [--seed N]
// [--quality NAME] [--level-file FILE] [--prefs KEY=VALUE,...] [--tap SEL,...] [--booster NAME]`:
// the store is given the keys of --prefs (a whole number writes an int key, a number with a point
// a float key), a finger taps the buttons of --tap in turn (a panel opened as a player opens it),
// then the autopilot plays the level headless for S seconds (default 2) of game time, the runner
// taking the booster NAME on the first frame; with --after-crash the autopilot lets go until the
// run crashes and S seconds more pass. Then one frame is rendered offscreen (EGL, no display
// needed) and written as a PNG. The player's saves are not touched: the run keeps its store in a
// folder of its own that is removed afterwards.
#include "platform/app/commands.h"

namespace platform::shot {

int shot(const app::Args& args);

}  // namespace platform::shot
