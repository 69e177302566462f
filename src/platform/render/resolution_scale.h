#pragma once
// How big the 3D picture is drawn: the quality's share of the screen (quality_levels.h), lowered
// further by the front end while frames come too slowly. Needs no GPU.
#include "platform/services/quality_levels.h"

namespace platform::render {

struct PictureSize {
    int width = 1, height = 1;
    bool operator==(const PictureSize&) const = default;
};

// The 3D picture for a screen of `width` x `height`: at least `scale.atLeast` pixels across its
// short side where the screen has them, never larger than the screen, then times `adaptive`.
PictureSize scenePictureSize(int width, int height, ResolutionScale scale, float adaptive = 1);

// The front end's lowering of the 3D scale. It starts at 1 (the quality's own size); when the
// frames come too slowly for a while it steps down, to half the quality's size at most, and it
// steps back up while frames come at full speed, but not to a factor that was too slow in the last
// half minute. The UI is never lowered, so text stays sharp however slow the device.
class AdaptiveScale {
public:
    static constexpr double kWindowSeconds = 1.0;  // frames are judged a second at a time
    static constexpr double kSlowFps = 28, kFastFps = 50;
    static constexpr double kStepDown = 0.8, kStepUp = 1.15;
    static constexpr double kLowest = 0.5;
    static constexpr double kRememberSlowSeconds = 30;

    float factor() const { return static_cast<float>(factor_); }
    // A frame came `realDt` seconds after the one before it.
    void frame(double realDt);
    // The next frames start a new window (a level load or a hidden tab stalls the frames).
    void remeasure() { windowFrames_ = 0, windowSeconds_ = 0; }
    // Back to the quality's own size (a new quality, a new screen): what was slow is forgotten.
    void reset();

private:
    double factor_ = 1;
    int windowFrames_ = 0;
    double windowSeconds_ = 0;
    double slowFactor_ = 0;  // the lowest factor found too slow lately (0: none)
    double sinceSlow_ = 0;   // seconds since then
};

}  // namespace platform::render
