/*
 * Turns a click into a rewarded video and a resumed run, provided that the ad service exists and
 * is ready. It reverses the end of the run: the end buttons go, the mover, body and HUD return,
 * and the body is placed at the stored line position.
 */
#include "run/end/adstocontinue.h"

#include <algorithm>

#include "ads/ad_service.h"
#include "platform/core/object.h"
#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "platform/services/rewarded_video.h"
#include "state/keys.h"

namespace run {

void adstocontinue::fields(platform::Fields& f) {
    f("yourButton", yourButton);
    f("button1", button1);
    f("button2", button2);
    f("cyl", cyl);
    f("PCscript", PCscript);
    f("adsnumber", adsnumber);
    f("pause", pause);
    f("blox", blox);
    f("score", score);
    f("levels", levels);
    f("light", light);
    f("home", home);
    f("lineX", lineX);
    f("lineZ", lineZ);
    f("height", height);
    f("laneX", laneX);
    f("countdown", countdown);
}

float adstocontinue::resumeX(float x) const {
    // Zero or less switches the limit off. With laneX 3, an x of 4.2 becomes 3.
    if (laneX <= 0) return x;
    return std::clamp(x, -laneX, laneX);
}

void adstocontinue::start() {
    ads::initialize(engine(), false);
    ButtonScript::start();
}

void adstocontinue::TaskOnClick() {
    auto* service = ads::service(engine());
    if (!service || !service->isReady()) return;
    service->show();
    button1.setActive(false);
    button2.setActive(false);
    if (PCscript) PCscript->setEnabled(true);
    cyl.setActive(true);
    if (!countdown) setTimeScale(1);
    adsnumber = 1;
    lineX = prefs().getFloat(keys::lineX, lineX);
    lineZ = prefs().getFloat(keys::lineZ, lineZ);
    const float x = resumeX(lineX);
    // The rig moves sideways with the body when the clamp has changed x.
    if (PCscript && x != lineX) {
        platform::Transform& rig = PCscript->object().transform();
        const platform::Vec3 at = rig.position();
        rig.setPosition({x, at.y, at.z});
    }
    cyl->transform().setPosition({x, height, lineZ});
    for (const auto* o : {&pause, &blox, &score, &levels, &light}) o->setActive(true);
    // While 1 is stored, die1::endRun hides its ad object.
    prefs().setInt(keys::adsnumber, adsnumber);
    home.setActive(false);
    // Begins last, once the scene is restored.
    if (countdown) countdown->begin();
}

}  // namespace run

DRIFT_SCRIPT(run, adstocontinue);
