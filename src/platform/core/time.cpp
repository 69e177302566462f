#include "platform/core/time.h"

#include <algorithm>

namespace platform {

void Time::advance(double realDt) {
    const double real = std::clamp(realDt, 0.0, kMaxFrameSeconds);
    unscaledDeltaTime = static_cast<float>(real);
    unscaledTime += real;
    deltaTime = static_cast<float>(real * timeScale);
    time += deltaTime;
    ++frameCount;
}

}  // namespace platform
