#pragma once
// The window front end. Targets a desktop (Linux, X11 or Wayland through SDL2) drawing with
// OpenGL ES 3 (Mesa's software renderer will do). Limits: one pointer (the first finger or the
// left mouse button), no tilt steering, rewarded videos are simulated and drawn as an overlay,
// and it needs a display. Depends on SDL2, GLES3/EGL, OpenAL Soft, SQLite, curl and xdg-open.
//
// `runner play [--save-dir DIR] [--size WxH] [--fullscreen] [--level N] [--frames N]
// [--shot FILE.png] [--seed N] [--log] [--record FILE]`: the game in a window, from the menu
// (or from level N); --record writes the game as a scenario when the window closes.
// Mouse and touch are the pointer, Escape is the back key, Left/Right or A/D move the steering
// slider, F11 switches full screen. The game stands still while the window is minimised or
// unfocused. --frames N closes the window after N frames and prints what they cost; --shot keeps
// the last of them, and the frame after each SIGUSR1 (for scripts that look at the window). The
// course is seeded from the clock (the seed is logged; --seed N plays that course again). The
// diagnostic log goes to drift-runner.log in the save folder; the terminal hears only what a person
// needs, unless --log echoes it all.
#include "platform/app/commands.h"

namespace platform::sdl {

int play(const app::Args& args);

}  // namespace platform::sdl
