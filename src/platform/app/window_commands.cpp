// `runner play` and `runner shot`: the window front end when it is built, otherwise a note.
#include <cstdio>

#include "platform/app/commands.h"

#ifdef DRIFT_HAS_WINDOW
#include "platform/app/sdl/play.h"
#include "platform/app/shot/shot.h"
#endif

namespace platform::app {

#ifdef DRIFT_HAS_WINDOW

int runPlay(const Args& args) {
    return sdl::play(args);
}
int runShot(const Args& args) {
    return shot::shot(args);
}

#else

namespace {

int noWindow(const char* command) {
    std::fprintf(
        stderr,
        "runner %s: the window front end is not built yet; `runner autoplay` plays the game "
        "headless\n",
        command);
    return 1;
}

}  // namespace

int runPlay(const Args&) {
    return noWindow("play");
}
int runShot(const Args&) {
    return noWindow("shot");
}

#endif

}  // namespace platform::app
