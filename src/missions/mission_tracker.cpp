#include "missions/mission_tracker.h"

#include <cmath>

#include "missions/mission_book.h"
#include "platform/core/script_registry.h"
#include "platform/core/ui_element.h"
#include "platform/prefs/prefs.h"
#include "state/keys.h"
#include "state/level.h"

namespace missions {
namespace {

// The pace the fast phases and enemy waves write while they last, below the normal 20.
constexpr float kNormalPace = 20;

bool fastPace(float speed) {
    return speed < kNormalPace - 0.01f;
}

// The map of a run level (0 classic, 1 lagoon, 2 black hole, 3 cyber); -1 for another level.
int mapOfLevel(int level) {
    switch (level) {
        case state::level::kRun:
            return 0;
        case state::level::kLagoonRun:
            return 1;
        case state::level::kBlackHoleRun:
            return 2;
        case state::level::kCyberRun:
            return 3;
        default:
            return -1;
    }
}

}  // namespace

void MissionTracker::fields(platform::Fields& f) {
    f("endScreen", endScreen);
    f("steer", steer);
}

void MissionTracker::start() {
    for (const auto& line : MissionBook(prefs()).open()) log(line);
}

void MissionTracker::update() {
    // The first frame sees the run as it starts: the run script has cleared the last run's coins.
    if (!primed_) {
        coin_ = prefs().getInt(keys::coin, 0);
        rocket_ = prefs().getInt(keys::rocket, 0);
        adsnumber_ = prefs().getInt(keys::adsnumber, 0);
        fastPhase_ = fastPace(prefs().getFloat(keys::speed, kNormalPace));
        steerValue_ = sliderValue();
        stillSince_ = time().time;
        primed_ = true;
        return;  // the run script writes this run's score from this frame on
    }
    const bool crashed = endScreen.activeInHierarchy();
    if (crashed && !wasCrashed_ && !crashedBefore_) {
        MissionBook book(prefs());
        book.add(Kind::Runs, 1);
        book.add(Kind::MapRuns, 1, mapOfLevel(levelIndex()));
        crashedBefore_ = true;
    }
    wasCrashed_ = crashed;
    watchRun(!crashed);
    watchSteering(!crashed);
}

void MissionTracker::watchRun(bool running) {
    MissionBook book(prefs());
    const float score = prefs().getFloat(keys::floortap, 0);
    if (std::isfinite(score) && score >= 1)
        book.reach(Kind::Score, score >= 2.0e9f ? 2000000000 : static_cast<int>(score));

    const int coin = prefs().getInt(keys::coin, coin_);
    if (coin > coin_) book.add(Kind::Coins, coin - coin_);
    coin_ = coin;
    book.reach(Kind::RunCoins, coin);

    const int rocket = prefs().getInt(keys::rocket, rocket_);
    if (running && rocket < rocket_ && rocket_ > 0)
        book.add(Kind::Rocket, rocket_ - std::max(rocket, 0));
    rocket_ = rocket;

    const int ads = prefs().getInt(keys::adsnumber, adsnumber_);
    if (ads == 1 && adsnumber_ != 1) book.add(Kind::Continue, 1);
    adsnumber_ = ads;

    const bool fast = fastPace(prefs().getFloat(keys::speed, kNormalPace));
    if (running && fastPhase_ && !fast) book.add(Kind::Phase, 1);
    fastPhase_ = fast;
}

void MissionTracker::watchSteering(bool running) {
    const float value = sliderValue();
    // Standing on the end screen is no time without steering, and a touch starts the count anew.
    if (!running || value != steerValue_) stillSince_ = time().time;
    steerValue_ = value;
    const double still = time().time - stillSince_;
    if (still >= 1) MissionBook(prefs()).reach(Kind::NoSteer, static_cast<int>(still));
}

float MissionTracker::sliderValue() const {
    platform::Object* o = steer.get();
    const auto* slider = o && o->ui() ? o->ui()->as<platform::Slider>() : nullptr;
    return slider ? slider->value : 0;
}

}  // namespace missions

DRIFT_SCRIPT_AS(missions, MissionTracker, "missiontracker");
