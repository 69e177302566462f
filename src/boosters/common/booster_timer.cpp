#include "boosters/common/booster_timer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/script_registry.h"

namespace boosters {
namespace {

// Room for rounding between the game clock (double) and the frame time (float).
constexpr double kClockSlack = 1e-5;

}  // namespace

void BoosterTimer::update() {
    const double now = time().time;
    const bool wasHidden = !counting_ || now - lastSeen_ > time().deltaTime + kClockSlack;
    double left = seconds - (now - shownAt_);
    // Still shown more than a frame past its period: the booster was taken again in the frame
    // it ended.
    if (wasHidden || left < -(time().deltaTime + kClockSlack)) {
        shownAt_ = now;
        left = seconds;
    }
    counting_ = true;
    lastSeen_ = now;
    text.setText(std::to_string(static_cast<int>(std::ceil(std::max(0.0, left) - kClockSlack))));
    if (hideAtEnd && left <= kClockSlack) object().setActive(false);
}

}  // namespace boosters

DRIFT_SCRIPT_AS(boosters, BoosterTimer, "boostertimer");
