/*
 * Plays the part of an ad network with timers and a queue. Calls such as show() or setAllReady()
 * change the state at once but only append events to pending_; update() moves the clocks on and
 * then hands the queued events to the listeners. A placement goes from loading to ready to
 * showing, and endVideo() decides by network_ whether it loads again, is ready at once or stays
 * unavailable. The class holds no lock, so its calls belong on one thread.
 */
#include "platform/services/simulated_rewarded_video.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/base/log.h"

namespace platform {
namespace {

void logAds(const std::string& message) {
    Log::write("ads", message);
}

// Real time from the front end: anything odd counts as no time at all.
double sanitizedSeconds(double seconds) {
    // NaN, infinity and negative values become 0, so a countdown can stand still but not run
    // backwards.
    return std::isfinite(seconds) && seconds > 0 ? seconds : 0;
}

}  // namespace

SimulatedRewardedVideo::SimulatedRewardedVideo() {
    for (const auto& name : placements()) placements_.push_back({name, false, std::nullopt});
}

const std::vector<std::string>& SimulatedRewardedVideo::placements() {
    static const std::vector<std::string> names{"rewardedVideo", "rewardedVideo3",
                                                std::string(kDefaultPlacement)};
    return names;
}

void SimulatedRewardedVideo::setReadyDelay(double seconds) {
    // Read when a placement starts loading, so a countdown already running keeps its old length.
    readyDelay_ = sanitizedSeconds(seconds);
}

void SimulatedRewardedVideo::setVideoLength(double seconds) {
    videoLength_ = sanitizedSeconds(seconds);
}

void SimulatedRewardedVideo::initialize(const std::string& gameId, bool testMode) {
    // Only a successful call sets initialized_, so a refused id can be followed by a valid one.
    if (initialized_) {
        if (gameId != gameId_ || testMode != testMode_)
            logAds("already initialised with game id " + gameId_ +
                   (testMode_ ? " (test mode)" : "") + "; a later initialise with \"" + gameId +
                   "\" is ignored");
        return;
    }
    if (!isValidGameId(gameId)) {
        const auto message =
            "initialise refused: the game id \"" + gameId + "\" is not seven digits";
        logAds(message);
        // Queued even though the service has not started; update() delivers events whether or not
        // it is initialised.
        pending_.push_back({Event::Kind::Error, message});
        return;
    }
    initialized_ = true;
    gameId_ = gameId;
    testMode_ = testMode;
    logAds("initialised with game id " + gameId_ + (testMode_ ? " (test mode)" : ""));
    // After setAllReady() the placements already have their state: loading would take away
    // readiness that was forced on, or bring back a network that was switched off.
    if (network_ != Network::Simulated) return;
    for (auto& placement : placements_) startLoading(placement);
}

bool SimulatedRewardedVideo::isReady(const std::string& placement) const {
    const auto* p = find(resolve(placement));
    return p && p->ready;
}

void SimulatedRewardedVideo::show(const std::string& placement) {
    const auto name = resolve(placement);
    // Past this check the placement exists and is ready and no video is on screen, which the
    // find(name) below relies on.
    if (const auto refusal = showRefusal(name)) {
        logAds("show refused: " + *refusal);
        // Error goes in before Finished, so a listener knows the reason by the time it hears of
        // the failed result.
        pending_.push_back({Event::Kind::Error, *refusal});
        pending_.push_back({Event::Kind::Finished, name, AdResult::Failed});
        return;
    }
    find(name)->ready = false;
    // The length is copied into the showing video, so a later setVideoLength() affects only the
    // next one.
    showing_ = ShowingVideo{name, videoLength_, testMode_};
    logAds("showing " + name + (testMode_ ? " (test video)" : ""));
    pending_.push_back({Event::Kind::Started, name});
}

// The order of the checks matters: an unknown name is refused first, so p can be used further
// down, and a missing initialise is named before the "not ready" that it causes. With readiness
// forced on, initialise is not asked for.
std::optional<std::string> SimulatedRewardedVideo::showRefusal(const std::string& name) const {
    const auto* p = find(name);
    if (!p) return "there is no placement \"" + name + "\"";
    if (showing_) return "a video is already showing (" + showing_->placement + ")";
    if (network_ == Network::Simulated && !initialized_) return "the service is not initialised";
    if (!p->ready) return "placement " + name + " is not ready";
    return std::nullopt;
}

void SimulatedRewardedVideo::addListener(RewardedVideoListener* listener) {
    if (!listener) return;
    // A listener added twice is kept once, so it gets each event once and a single removal is
    // enough.
    const bool known = std::any_of(listeners_.begin(), listeners_.end(),
                                   [&](const ListenerEntry& e) { return e.listener == listener; });
    if (!known) listeners_.push_back({listener, nextSerial_++});
}

void SimulatedRewardedVideo::removeListener(RewardedVideoListener* listener) {
    std::erase_if(listeners_, [&](const ListenerEntry& e) { return e.listener == listener; });
}

void SimulatedRewardedVideo::update(double realDt) {
    const double seconds = sanitizedSeconds(realDt);
    // The video moves first, so its end is queued before the readiness that follows. A long frame
    // counts for both: with a delay of 0.5 s and 0.2 s of video left, an update of 1 s ends the
    // video, sets the countdown to 0.5 and takes the same 1 s off it, so Finished and Ready arrive
    // together.
    advanceVideo(seconds);
    advanceLoading(seconds);
    // Only what is due now: events that callbacks cause wait for the next update, so a listener
    // that shows again on every failure cannot spin here.
    auto due = std::move(pending_);
    // A moved-from deque has no guaranteed contents, so it is emptied before callbacks queue new
    // events.
    pending_.clear();
    for (const auto& event : due) deliver(event);
}

void SimulatedRewardedVideo::closeEarly() {
    if (!showing_) return;
    endVideo(AdResult::Skipped);
}

void SimulatedRewardedVideo::setAllReady(bool ready) {
    network_ = ready ? Network::AlwaysReady : Network::Offline;
    for (auto& placement : placements_) {
        // Drops a running countdown, which would otherwise make the placement ready later even
        // with the network off. A video on screen is not touched and plays on to its end.
        placement.readyIn.reset();
        if (ready)
            markReady(placement);
        else
            placement.ready = false;
    }
    logAds(ready ? "every placement is ready" : "no placement is ready");
}

void SimulatedRewardedVideo::finishShowing(AdResult result) {
    if (!showing_) {
        logAds("no video is showing; finish with " + std::string(adResultName(result)) +
               " ignored");
        return;
    }
    endVideo(result);
}

const SimulatedRewardedVideo::Placement* SimulatedRewardedVideo::find(
    const std::string& name) const {
    const auto it = std::find_if(placements_.begin(), placements_.end(),
                                 [&](const Placement& p) { return p.name == name; });
    return it == placements_.end() ? nullptr : &*it;
}

SimulatedRewardedVideo::Placement* SimulatedRewardedVideo::find(const std::string& name) {
    // The cast is sound because this overload runs only on a non-const object.
    return const_cast<Placement*>(std::as_const(*this).find(name));
}

std::string SimulatedRewardedVideo::resolve(const std::string& placement) const {
    return placement.empty() ? std::string(kDefaultPlacement) : placement;
}

void SimulatedRewardedVideo::startLoading(Placement& placement) {
    placement.ready = false;
    placement.readyIn = readyDelay_;
}

void SimulatedRewardedVideo::markReady(Placement& placement) {
    placement.readyIn.reset();
    // Readiness is announced on the change only; a placement that is already ready queues no
    // second event.
    if (placement.ready) return;
    placement.ready = true;
    pending_.push_back({Event::Kind::Ready, placement.name});
}

void SimulatedRewardedVideo::advanceLoading(double seconds) {
    for (auto& placement : placements_) {
        if (!placement.readyIn) continue;
        *placement.readyIn -= seconds;
        if (*placement.readyIn <= 0) markReady(placement);
    }
}

void SimulatedRewardedVideo::advanceVideo(double seconds) {
    if (!showing_) return;
    // Held at zero, so the overlay does not get a negative time.
    showing_->secondsLeft = std::max(0.0, showing_->secondsLeft - seconds);
    if (showing_->secondsLeft <= 0) endVideo(AdResult::Finished);
}

// Needs a video on screen: each caller tests showing_ first. The name is copied before the reset,
// which destroys the original.
void SimulatedRewardedVideo::endVideo(AdResult result) {
    const auto name = showing_->placement;
    showing_.reset();
    logAds(name + " finished: " + std::string(adResultName(result)));
    pending_.push_back({Event::Kind::Finished, name, result});
    // show() accepted this name and placements are not removed, so the lookup finds it.
    auto& placement = *find(name);
    // With the network off neither branch applies, and the placement stays as setAllReady(false)
    // left it.
    if (network_ == Network::AlwaysReady)
        markReady(placement);
    else if (network_ == Network::Simulated)
        startLoading(placement);
}

void SimulatedRewardedVideo::deliver(const Event& event) {
    const auto round = listeners_;  // listeners may come and go inside a callback
    for (const auto& entry : round) {
        // Skips a listener that an earlier callback of this round removed and that may be
        // destroyed by now. A listener added during the round is not in the copy and starts with
        // the next event.
        if (!isListening(entry)) continue;
        auto* l = entry.listener;
        switch (event.kind) {
            case Event::Kind::Ready:
                l->onAdReady(event.text);
                break;
            case Event::Kind::Started:
                l->onAdStarted(event.text);
                break;
            case Event::Kind::Finished:
                l->onAdFinished(event.text, event.result);
                break;
            case Event::Kind::Error:
                l->onAdError(event.text);
                break;
        }
    }
}

bool SimulatedRewardedVideo::isListening(const ListenerEntry& entry) const {
    // Compares serials, not addresses: a listener removed and added again has a new serial and
    // does not match its old entry.
    return std::any_of(listeners_.begin(), listeners_.end(),
                       [&](const ListenerEntry& e) { return e.serial == entry.serial; });
}

}  // namespace platform
