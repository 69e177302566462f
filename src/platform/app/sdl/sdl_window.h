#pragma once
// The game's window: SDL2 with an OpenGL ES 3.0 context, resizable and high-DPI aware.
#include <memory>
#include <string>

#include "platform/base/math.h"

struct SDL_Window;

namespace platform::sdl {

class SdlWindow {
public:
    struct Settings {
        int width = 540, height = 960;  // in the desktop's points
        bool fullscreen = false;
        bool hidden = false;
    };
    // nullptr with `error` set when there is no display or no OpenGL ES 3 for it.
    static std::unique_ptr<SdlWindow> open(const Settings& settings, std::string& error);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // The picture's size in pixels (more than the window's points on a high-DPI screen).
    Vec2 drawableSize() const;
    // From window points (origin top left) to pixels (origin bottom left).
    Vec2 toPixels(float x, float y) const;
    void toggleFullscreen();
    void swap();
    unsigned id() const;

private:
    SdlWindow() = default;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace platform::sdl
