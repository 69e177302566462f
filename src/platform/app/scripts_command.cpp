// `runner scripts`: the index of the game's scripts as a markdown table (script, class, file, the
// levels that place it), on stdout or into a file.
#include <cstdio>
#include <fstream>

#include "platform/app/command_line.h"
#include "platform/app/commands.h"
#include "platform/app/game/paths.h"
#include "platform/app/headless/script_index.h"

namespace platform::app {

int runScripts(const Args& args) {
    const CommandLine line(args, {{"--out"}, {}, 0});
    const headless::ScriptIndex index = headless::scriptIndex(game::findAssetsDir());
    const std::string table = headless::scriptIndexMarkdown(index);
    if (const auto out = line.text("--out")) {
        std::ofstream file(*out, std::ios::binary | std::ios::trunc);
        if (!(file << table)) {
            std::fprintf(stderr, "runner scripts: cannot write %s\n", out->c_str());
            return 1;
        }
    } else {
        std::fputs(table.c_str(), stdout);
    }
    for (const std::string& error : index.levelErrors)
        std::fprintf(stderr, "runner scripts: a level could not be read: %s\n", error.c_str());
    return index.levelErrors.empty() ? 0 : 1;
}

}  // namespace platform::app
