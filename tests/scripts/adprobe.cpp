/*
 * Drives the rewarded video service and journals its answers. The start subscribes before it
 * initialises, a click asks for readiness and then shows, and the callbacks add their entries as
 * they arrive.
 */
#include "adprobe.h"

#include "platform/core/engine.h"
#include "platform/core/script_registry.h"
#include "platform/services/settings.h"

namespace testkit {

void adprobe::fields(platform::Fields& f) {
    f("placement", placement);
    f("journal", journal);
}

void adprobe::start() {
    listenToAds(this);
    const platform::Settings* settings = engine().services().settings;
    // Either service may be absent; initialisation needs both.
    if (auto* ads = engine().services().ads; ads && settings)
        ads->initialize(settings->gameId(), settings->testMode());
}

void adprobe::onClick() {
    platform::RewardedVideo* ads = engine().services().ads;
    if (!ads) return;
    // Noted before show, so it precedes any callback's entry. The answer does not hold show back.
    note(engine(), journal, "ad.ready=" + yesNo(ads->isReady(placement)));
    ads->show(placement);
}

void adprobe::onAdStarted(const std::string&) {
    note(engine(), journal, "ad.started");
}

void adprobe::onAdFinished(const std::string&, platform::AdResult result) {
    note(engine(), journal, "ad.finished:" + std::string(platform::adResultName(result)));
}

void adprobe::onAdError(const std::string&) {
    note(engine(), journal, "ad.error");
}

}  // namespace testkit

DRIFT_SCRIPT(testkit, adprobe);
