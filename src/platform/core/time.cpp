#include "platform/core/time.h"

#include <algorithm>
#include <cmath>

namespace platform {

void Time::advance(double realDt) {
    // A frame time that is not a number counts as none: it would stop the game clock for good.
    const double real = std::isnan(realDt) ? 0.0 : std::clamp(realDt, 0.0, kMaxFrameSeconds);
    unscaledDeltaTime = static_cast<float>(real);
    unscaledTime += real;
    deltaTime = static_cast<float>(real * timeScale);
    time += deltaTime;
    ++frameCount;
}

}  // namespace platform
