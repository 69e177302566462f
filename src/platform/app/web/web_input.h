#pragma once
// The page's input as the game takes it: one finger (or the left mouse button) is the pointer,
// the arrow keys and A/D steer, Escape and the browser's back (a history entry the page keeps
// pushed) are the back key. Positions arrive in CSS pixels from the top left of the page (the
// canvas fills it) and become the drawing buffer's pixels from the bottom left.
#include <emscripten/html5.h>

#include <functional>
#include <optional>

#include "platform/app/replay/recorder.h"
#include "platform/app/sdl/video_overlay.h"
#include "platform/render/renderer.h"
#include "platform/services/simulated_rewarded_video.h"

namespace platform::web {

class WebInput {
public:
    WebInput(replay::Recorder& recorder, render::Renderer& renderer);
    ~WebInput();
    WebInput(const WebInput&) = delete;
    WebInput& operator=(const WebInput&) = delete;

    // The drawing buffer's size in pixels and its ratio to the canvas's CSS size.
    void setScale(double pixelsPerCssPixel, double bufferHeight) {
        scale_ = pixelsPerCssPixel;
        bufferHeight_ = bufferHeight;
    }
    // One frame of the game on a screen of `screen` pixels: the held steering keys, the drag of
    // a held press, and a back key that went down in the last frame comes up.
    void frame(double realDt, Vec2 screen);
    // While a replay shows, the pointer and the back key go to `viewer` instead of the game:
    // `back()` when the back key goes down, `lift(pixels)` when the pointer comes up.
    struct Viewer {
        std::function<void()> back;
        std::function<void(Vec2 pixels)> lift;
    };
    void setViewer(std::optional<Viewer> viewer) { viewer_ = std::move(viewer); }
    // The browser's back: down now, up a frame later.
    void back();
    // The tab went away: let go of everything held.
    void letGo();

private:
    using Phase = sdl::PointerPhase;

    static EM_BOOL onTouch(int type, const EmscriptenTouchEvent* e, void* self);
    static EM_BOOL onMouse(int type, const EmscriptenMouseEvent* e, void* self);
    static EM_BOOL onKey(int type, const EmscriptenKeyboardEvent* e, void* self);
    EM_BOOL touch(int type, const EmscriptenTouchEvent& e);
    EM_BOOL mouse(int type, const EmscriptenMouseEvent& e);
    EM_BOOL key(int type, const EmscriptenKeyboardEvent& e);
    void pointer(Phase phase, Vec2 cssPosition, bool touch);
    Vec2 toPixels(Vec2 css) const;
    void setBack(bool down);

    replay::Recorder& recorder_;
    render::Renderer& renderer_;
    std::optional<Viewer> viewer_;
    double scale_ = 1, bufferHeight_ = 0;
    std::optional<int> finger_;
    bool mouseHeld_ = false;
    bool left_ = false, right_ = false;
    bool backHeld_ = false, releaseBack_ = false;
};

}  // namespace platform::web
