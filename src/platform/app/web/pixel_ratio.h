#pragma once
// How many drawing-buffer pixels the page gives each CSS pixel. It starts at the device's ratio,
// so text and edges are as sharp as the screen allows; when the frames come too slowly for a
// while (a phone without much GPU, software WebGL) it steps down towards 1, and it steps back up
// while frames come at full speed, but not to a ratio that was too slow in the last half minute.
#include <algorithm>

namespace platform::web {

class PixelRatio {
public:
    static constexpr double kWindowSeconds = 1.0;  // frames are judged a second at a time
    static constexpr double kSlowFps = 28, kFastFps = 50;
    static constexpr double kStepDown = 0.8, kStepUp = 1.15;
    static constexpr double kRememberSlowSeconds = 30;

    // `limit`: at most this ratio however fast the frames (0: none).
    explicit PixelRatio(double limit = 0) : limit_(limit) {}

    // The ratio to draw the next frame at, for a device of `deviceRatio`.
    double current(double deviceRatio);
    // A frame came `realDt` seconds after the one before it.
    void frame(double realDt);
    // The next frames start a new window (a level load or a hidden tab stalls the frames).
    void remeasure() { windowFrames_ = 0, windowSeconds_ = 0; }

private:
    double ceiling(double deviceRatio) const {
        return limit_ > 0 ? std::min(limit_, deviceRatio) : deviceRatio;
    }

    double limit_;
    double ratio_ = 0;  // 0: not drawn yet
    double device_ = 1;
    int windowFrames_ = 0;
    double windowSeconds_ = 0;
    double slowRatio_ = 0;  // the lowest ratio found too slow lately (0: none)
    double sinceSlow_ = 0;  // seconds since then
};

}  // namespace platform::web
