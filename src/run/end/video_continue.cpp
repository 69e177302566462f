/*
 * Resumes a crashed run after a click, as long as a rewarded video is ready to show. The handler
 * hides the end screen, wakes the mover and body, reads the crash position from the prefs and
 * moves the body there, then brings back the HUD and records the continue.
 */
#include "run/end/video_continue.h"

#include <algorithm>

#include "ads/ad_service.h"
#include "platform/core/object.h"
#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "platform/services/rewarded_video.h"
#include "state/keys.h"

namespace run {

void VideoContinue::fields(platform::Fields& f) {
    f("yourButton", yourButton);
    f("button1", endScreen);
    f("button2", restartButton);
    f("cyl", body);
    f("PCscript", runnerMover);
    f("adsnumber", continuesUsed);
    f("pause", pauseButton);
    f("blox", steeringSlider);
    f("score", scoreDisplay);
    f("levels", levelBadge);
    f("light", headlight);
    f("home", homeButton);
    f("lineX", crashX);
    f("lineZ", crashZ);
    f("height", height);
    f("laneX", laneX);
    f("countdown", countdown);
}

float VideoContinue::resumeX(float x) const {
    // A laneX of 0 or less means no limit, and keeps the clamp bounds in order. With laneX 2, -3.5
    // becomes -2.
    if (laneX <= 0) return x;
    return std::clamp(x, -laneX, laneX);
}

void VideoContinue::start() {
    ads::initialize(engine(), false);
    ButtonScript::start();
}

void VideoContinue::TaskOnClick() {
    auto* service = ads::service(engine());
    if (!service || !service->isReady()) return;
    service->show();
    endScreen.setActive(false);
    restartButton.setActive(false);
    if (runnerMover) runnerMover->setEnabled(true);
    body.setActive(true);
    // With a countdown set, the time scale is not touched here.
    if (!countdown) setTimeScale(1);
    continuesUsed = 1;
    crashX = prefs().getFloat(keys::lineX, crashX);
    crashZ = prefs().getFloat(keys::lineZ, crashZ);
    const float x = resumeX(crashX);
    // Shifts the rig to the clamped x as well, keeping its y and z.
    if (runnerMover && x != crashX) {
        platform::Transform& rig = runnerMover->object().transform();
        const platform::Vec3 at = rig.position();
        rig.setPosition({x, at.y, at.z});
    }
    body->transform().setPosition({x, height, crashZ});
    for (const auto* o : {&pauseButton, &steeringSlider, &scoreDisplay, &levelBadge, &headlight})
        o->setActive(true);
    // endRunAt hides the continue button when it is given this count of 1.
    prefs().setInt(keys::adsnumber, continuesUsed);
    homeButton.setActive(false);
    if (countdown) countdown->begin();
}

}  // namespace run

DRIFT_SCRIPT_AS(run, VideoContinue, "adstocontinue");
