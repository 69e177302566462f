#pragma once
// The `runner` commands. Each takes the arguments after its name and returns the exit status;
// a bad command line throws UsageError (main prints it with the command's usage, status 2).
#include <string>
#include <string_view>
#include <vector>

namespace platform::app {

using Args = std::vector<std::string>;

struct Command {
    std::string_view name;
    int (*run)(const Args& args);
    std::string_view usage;  // the options, after "runner NAME"
    std::string_view summary;
};

int runPlay(const Args& args);
int runSim(const Args& args);
int runShot(const Args& args);
int runAutoplay(const Args& args);
int runScripts(const Args& args);

inline constexpr Command kCommands[] = {
    {"play", runPlay,
     "[--save-dir DIR] [--size WxH] [--fullscreen] [--level N] [--frames N] [--shot F.png] "
     "[--seed N] [--record FILE]",
     "the game in a window"},
    {"sim", runSim, "SCENARIO.json [--save-dir DIR] [--seed N] [--dt S] [--out FILE]",
     "plays a scenario headless and prints the result as JSON"},
    {"shot", runShot,
     "--level N [--seconds S | --after-crash S] [--size WxH] --out FILE.png [--seed N] "
     "[--prefs KEY=VALUE,...] [--tap SEL,...] [--booster NAME]",
     "renders one frame offscreen"},
    {"autoplay", runAutoplay,
     "[--seconds S] [--level N] [--seed N] [--level-file FILE] [--save-dir DIR]",
     "plays headless for S seconds of game time and prints a summary"},
    {"scripts", runScripts, "[--out FILE.md]",
     "lists every script: its name in level files, its class, its file and the levels placing "
     "it"},
};

}  // namespace platform::app
