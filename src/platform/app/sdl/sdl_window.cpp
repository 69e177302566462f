#include "platform/app/sdl/sdl_window.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>

#include "platform/render/software_vertices.h"

namespace platform::sdl {

namespace {

// A desktop session names its display; SDL's stand-in drivers draw nowhere a person can see.
bool chosenDriver() {
    // Being set is enough, whatever the value: naming a driver gets past both display checks in
    // open(), even with one that draws nowhere.
    return std::getenv("SDL_VIDEODRIVER") != nullptr;
}

bool displayNamed() {
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
}

bool invisibleDriver(const char* driver) {
    return !driver || !std::strcmp(driver, "offscreen") || !std::strcmp(driver, "dummy") ||
           !std::strcmp(driver, "evdev");
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::open(const Settings& settings, std::string& error) {
    if (!displayNamed() && !chosenDriver()) {
        error = "neither DISPLAY nor WAYLAND_DISPLAY is set";
        return nullptr;
    }
    // With only an X display named, SDL should not go looking for others (and print about them).
    if (!chosenDriver() && !std::getenv("WAYLAND_DISPLAY"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // touches arrive as themselves, once
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    if (const char* driver = SDL_GetCurrentVideoDriver();
        !chosenDriver() && invisibleDriver(driver)) {
        error = std::string("SDL found only its \"") + (driver ? driver : "?") + "\" video driver";
        SDL_Quit();
        return nullptr;
    }
    render::avoidFourWideVertexFault();  // before the driver is loaded with the context
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // No depth buffer: the world is drawn offscreen with one of its own and the window only gets
    // the finished picture and the UI, which a software renderer fills several times faster
    // into a colour buffer alone.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (settings.hidden) flags |= SDL_WINDOW_HIDDEN;
    std::unique_ptr<SdlWindow> w(new SdlWindow);
    w->window_ = SDL_CreateWindow("Drift Runner", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  settings.width, settings.height, flags);
    if (!w->window_) {
        error = SDL_GetError();
        return nullptr;
    }
    w->context_ = SDL_GL_CreateContext(w->window_);
    if (!w->context_) {
        error = std::string("no OpenGL ES 3 context: ") + SDL_GetError();
        return nullptr;
    }
    SDL_GL_SetSwapInterval(1);
    return w;
}

SdlWindow::~SdlWindow() {
    // The context goes before the window it was made for, and SDL_Quit comes last.
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
}

Vec2 SdlWindow::drawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return {float(w), float(h)};
}

Vec2 SdlWindow::toPixels(float x, float y) const {
    int pw = 0, ph = 0;
    SDL_GetWindowSize(window_, &pw, &ph);
    const Vec2 pixels = drawableSize();
    // With a 540x960 point window drawn at 1080x1920 pixels both factors are 2, so point (100,
    // 200) becomes (200, 1920 - 400) = (200, 1520). A side of zero takes the factor 1 instead of
    // dividing by zero.
    const float sx = pw > 0 ? pixels.x / pw : 1, sy = ph > 0 ? pixels.y / ph : 1;
    return {x * sx, pixels.y - y * sy};
}

void SdlWindow::toggleFullscreen() {
    const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void SdlWindow::swap() {
    SDL_GL_SwapWindow(window_);
}

unsigned SdlWindow::id() const {
    return SDL_GetWindowID(window_);
}

}  // namespace platform::sdl
