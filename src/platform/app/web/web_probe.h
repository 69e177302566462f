#pragma once
// What the page can ask the running game (window.drift.probe() on the page): the level, the
// runner's position, the UI on screen with its texts and places, the store's values and the
// frame timings. The browser test steers and checks the game through it; a person can read it
// in the browser's console.
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/render/resolution_scale.h"
#include "platform/ui/ui_layout.h"

namespace platform::web {

class Probe {
public:
    // One frame as the timings keep it.
    struct Traced {
        double ms, cpuMs;  // the frame's real duration (since the one before began), its CPU time
        int worldWidth;    // of the 3D picture it drew
        bool load;         // the level loaded in it
    };
    // One frame: its real duration, the CPU time of the whole frame and of its drawing (ms).
    void frame(double realDt, double cpuMs, double renderMs);
    long frames() const { return frames_; }
    void setPixelRatio(double drawn, double device) { ratio_ = drawn, deviceRatio_ = device; }
    // The size the frame drew the 3D world at, on a drawing buffer `screenWidth` wide (the UI is
    // drawn at the screen's size). Called before frame().
    void setWorld(render::PictureSize world, int screenWidth);
    // Timings count again from the next frame (the whole count of frames is kept).
    void resetTimings() { timed_ = {}; }
    // A level loaded in the frame under way: the frames from it on are kept one by one, to tell a
    // start's hitch from the pace of the rest.
    void levelLoaded() { sinceLoad_.clear(), loading_ = true; }

    std::string describe(Engine& engine, const UiLayout& layout) const;

private:
    struct Timings {
        long frames = 0;
        double seconds = 0, cpuMs = 0, renderMs = 0, worstCpuMs = 0;
        double ratioSum = 0;         // each frame's world pixels per CSS pixel, added up
        std::vector<Traced> traced;  // each frame
    };
    long frames_ = 0;
    Timings timed_;
    std::vector<Traced> sinceLoad_;
    bool loading_ = false;
    double ratio_ = 1, deviceRatio_ = 1;
    render::PictureSize world_;
    double worldRatio_ = 1;  // the 3D world's pixels per CSS pixel in the last frame
};

}  // namespace platform::web
