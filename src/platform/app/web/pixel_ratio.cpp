/*
 * Adapts the drawing resolution to the frame rate: frame() gathers one window of frames at a time
 * and moves the ratio at its end, and current() hands out the result.
 */
#include "platform/app/web/pixel_ratio.h"

namespace platform::web {

double PixelRatio::current(double deviceRatio) {
    deviceRatio = std::max(deviceRatio, 1.0);
    // A new device ratio (zoom, a move to another screen) starts over from it.
    if (ratio_ == 0 || deviceRatio != device_) {
        device_ = deviceRatio;
        ratio_ = ceiling(deviceRatio);
        slowRatio_ = 0;
        remeasure();
    }
    return ratio_;
}

void PixelRatio::frame(double realDt) {
    if (realDt <= 0 || realDt > 0.5) {  // a stall, not the pace of drawing
        remeasure();
        return;
    }
    sinceSlow_ += realDt;
    if (slowRatio_ > 0 && sinceSlow_ > kRememberSlowSeconds) slowRatio_ = 0;
    ++windowFrames_;
    windowSeconds_ += realDt;
    if (windowSeconds_ < kWindowSeconds) return;
    const double fps = windowFrames_ / windowSeconds_;
    remeasure();
    const double lowest = std::min(1.0, ceiling(device_));
    if (fps < kSlowFps && ratio_ > lowest) {
        slowRatio_ = ratio_;
        sinceSlow_ = 0;
        ratio_ = std::max(lowest, ratio_ * kStepDown);
    } else if (fps >= kFastFps && ratio_ < ceiling(device_)) {
        const double up = std::min(ceiling(device_), ratio_ * kStepUp);
        // With a device ratio of 3 found slow, the ratio falls to 2.4 and may climb to 2.76. The
        // next step, 3.174, is capped at 3, which is not below slowRatio_, so it waits until that
        // is forgotten.
        if (slowRatio_ == 0 || up < slowRatio_) ratio_ = up;
    }
}

}  // namespace platform::web
