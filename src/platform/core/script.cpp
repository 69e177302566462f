/*
 * Forwards a script's everyday calls to the engine of its object, and on destruction withdraws
 * what the script left running or registered there. Listeners added through listenToAds are
 * remembered for that purpose.
 */
#include "platform/core/script.h"

#include "platform/base/log.h"
#include "platform/core/engine.h"
#include "platform/services/rewarded_video.h"

namespace platform {

Script::~Script() {
    // Without an object there is no engine to reach, so the cleanup is skipped.
    if (!object_) return;
    object_->engine().sequences().endAllOf(this);
    if (auto* ads = object_->engine().services().ads)
        for (auto* l : adListeners_) ads->removeListener(l);
}

Engine& Script::engine() const {
    return object_->engine();
}
Prefs& Script::prefs() const {
    return engine().prefs();
}
const Time& Script::time() const {
    return engine().time();
}
Input& Script::input() const {
    return engine().input();
}
Random& Script::random() const {
    return engine().random();
}
float Script::timeScale() const {
    return engine().timeScale();
}
void Script::setTimeScale(float s) const {
    engine().setTimeScale(s);
}
void Script::loadLevel(int index) const {
    engine().loadLevel(index);
}
int Script::levelIndex() const {
    return engine().levelIndex();
}

ObjectRef Script::instantiate(const TemplateRef& t, Vec3 position, Quat rotation) const {
    // An unset template is logged under the script's class name and gives an empty handle.
    if (!t) {
        Log::write(className_, "asked to copy a template that is not set");
        return {};
    }
    return engine().instantiate(*t, position, rotation);
}

void Script::destroy(ObjectRef target, float delaySeconds) const {
    engine().destroy(target, delaySeconds);
}

void Script::log(std::string_view message) const {
    engine().diagnostics().write(className_, message, engine().time().frameCount);
}

void Script::listenToAds(RewardedVideoListener* listener) {
    auto* ads = engine().services().ads;
    // With no ad service or a null listener nothing is recorded, so the destructor only removes
    // listeners that were really added.
    if (!ads || !listener) return;
    ads->addListener(listener);
    adListeners_.push_back(listener);
}

}  // namespace platform
