/*
 * Works out how large the 3D picture is for a screen, and moves the adaptive factor down or up
 * from the frame rate measured over a window of frames.
 */
#include "platform/render/resolution_scale.h"

#include <algorithm>
#include <cmath>

namespace platform::render {

PictureSize scenePictureSize(int width, int height, ResolutionScale scale, float adaptive) {
    width = std::max(1, width);
    height = std::max(1, height);
    const float shortSide = static_cast<float>(std::min(width, height));
    // For 1920 x 1080 with a scale of 0.5 and `atLeast` 720, the factor is max(0.5, 0.667), so the
    // picture is 1280 x 720.
    float factor = std::max(scale.scale, static_cast<float>(scale.atLeast) / shortSide);
    factor = std::min(factor, 1.0f) * std::clamp(adaptive, 0.0f, 1.0f);
    return {std::max(1, static_cast<int>(std::lround(static_cast<float>(width) * factor))),
            std::max(1, static_cast<int>(std::lround(static_cast<float>(height) * factor)))};
}

void AdaptiveScale::frame(double realDt) {
    if (realDt <= 0 || realDt > 0.5) {  // a stall, not the pace of drawing
        remeasure();
        return;
    }
    sinceSlow_ += realDt;
    if (slowFactor_ > 0 && sinceSlow_ > kRememberSlowSeconds) slowFactor_ = 0;
    ++windowFrames_;
    windowSeconds_ += realDt;
    if (windowSeconds_ < kWindowSeconds) return;
    const double fps = windowFrames_ / windowSeconds_;
    remeasure();
    if (fps < kSlowFps && factor_ > kLowest) {
        slowFactor_ = factor_;
        sinceSlow_ = 0;
        factor_ = std::max(kLowest, factor_ * kStepDown);
    } else if (fps >= kFastFps && factor_ < 1) {
        const double up = std::min(1.0, factor_ * kStepUp);
        // After a slow window at 1 the factor is 0.8, then 0.92; the next step would reach 1 and
        // waits until `slowFactor_` is forgotten.
        if (slowFactor_ == 0 || up < slowFactor_) factor_ = up;
    }
}

void AdaptiveScale::reset() {
    factor_ = 1;
    slowFactor_ = 0;
    remeasure();
}

}  // namespace platform::render
