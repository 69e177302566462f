#pragma once
// What the page can ask the running game (window.drift.probe() on the page): the level, the
// runner's position, the UI on screen with its texts and places, the store's values and the
// frame timings. The browser test steers and checks the game through it; a person can read it
// in the browser's console.
#include <string>

#include "platform/core/engine.h"
#include "platform/render/resolution_scale.h"
#include "platform/ui/ui_layout.h"

namespace platform::web {

class Probe {
public:
    // One frame: its real duration, the CPU time of the whole frame and of its drawing (ms).
    void frame(double realDt, double cpuMs, double renderMs);
    long frames() const { return frames_; }
    void setPixelRatio(double drawn, double device) { ratio_ = drawn, deviceRatio_ = device; }
    // The size the last frame drew the 3D world at (the UI is drawn at the screen's).
    void setWorld(render::PictureSize world) { world_ = world; }
    // Timings count again from the next frame (the whole count of frames is kept).
    void resetTimings() { timed_ = {}; }

    std::string describe(Engine& engine, const UiLayout& layout) const;

private:
    struct Timings {
        long frames = 0;
        double seconds = 0, cpuMs = 0, renderMs = 0, worstCpuMs = 0;
    };
    long frames_ = 0;
    Timings timed_;
    double ratio_ = 1, deviceRatio_ = 1;
    render::PictureSize world_;
};

}  // namespace platform::web
