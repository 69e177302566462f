#include "run/scoring/run_score.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>

#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "run/common/arithmetic.h"
#include "run/end/run_end.h"
#include "run/scoring/floor_colour.h"
#include "run/scoring/score_text.h"
#include "state/keys.h"
#include "state/run_purse.h"
#include "state/tags.h"

namespace run {
namespace {

// Raw score per game second at score upgrade levels 0 to 4; the label shows a sixtieth of it.
constexpr std::array<float, 5> kScoreRates{6000, 12000, 24000, 48000, 96000};
constexpr long long kLabelDivisor = 60;
constexpr float kPayoutDivisor = 2000;
// Game seconds without a frame of the run script: the runner was hidden (a flight), not a frame.
constexpr double kHiddenGap = 1;

std::optional<float> scoreRate(int level) {
    if (level < 0 || level >= static_cast<int>(kScoreRates.size())) return std::nullopt;
    return kScoreRates[static_cast<std::size_t>(level)];
}

}  // namespace

void RunScore::fields(platform::Fields& f) {
    f("diebutton", endScreen);
    f("diebutton2", restartButton);
    f("ad", continueButton);
    f("cyl", body);
    f("PCScript", runnerMover);
    f("diescoretext", finalScoreLabel);
    f("score", scoreDisplay);
    f("numscore1", steerHint);
    f("pause", pauseButton);
    f("levels", levelBadge);
    f("timerText", scoreLabel);
    f("light", headlight);
    f("home", homeButton);
    f("x2", doublerPanel);
    f("turbo", rocketPanel);
    f("slider", steeringSlider);
    f("courseEdge", courseEdge);
    f("standStill", standStill);
    f("countdown", countdown);
    f("landingGrace", landingGrace);
}

void RunScore::start() {
    // A run begins here: what an earlier run left in "coin" is paid, not carried into this one,
    // and the run may be continued once, however the last one went.
    state::closeRunPurse(prefs());
    prefs().setInt(keys::adsnumber, continuesUsed = 0);
    startedAt = static_cast<float>(time().time);
    lastRunning = time().time;
}

void RunScore::noteLanding() {
    const double now = time().time;
    if (now - lastRunning > kHiddenGap) landedAt = now;
    lastRunning = now;
}

bool RunScore::forgiving() const {
    return (countdown && countdown->forgives()) || time().time - landedAt < landingGrace;
}

bool RunScore::standingStill() {
    if (!ended) return false;
    const auto* mover = runnerMover.get();
    if (mover && !mover->enabled()) return true;
    if (!mover && !body.activeSelf()) return true;
    // The frame that enabled the mover again was already a frame of running.
    startedAt += static_cast<float>(time().time - time().deltaTime) - endedAt;
    ended = false;
    lastRunning = time().time;  // the end screen is no flight
    return false;
}

bool RunScore::offCourse() {
    return courseEdge > 0 && std::abs(transform().position().x) > courseEdge;
}

void RunScore::update() {
    if (standingStill()) return;
    noteLanding();
    if (offCourse()) {
        endRun(nullptr);
        return;
    }
    keepScore();
}

void RunScore::keepScore() {
    if (ended) return;
    scoreLevel = prefs().getInt(keys::scorebooster, scoreLevel);
    const auto rate = scoreRate(scoreLevel);
    if (rate)
        prefs().setFloat(keys::floortap, (static_cast<float>(time().time) - startedAt) * *rate);
    distanceScore = prefs().getFloat(keys::floortap, distanceScore);
    // The key holds a raw value only when it was just written; otherwise it already holds the
    // shown score, and dividing it again would wipe the score out in two frames. So an unknown
    // upgrade level leaves the score standing still.
    const std::int64_t whole = wholePart(distanceScore);
    const std::string text = timerLabelText(rate ? whole / kLabelDivisor : whole);
    scoreLabel.setText(text);
    distanceScore = readNumber(text);
    bestScore = prefs().getFloat(keys::maxblock, bestScore);
    prefs().setFloat(keys::floortap, distanceScore);
    if (distanceScore >= bestScore) {
        bestScore = distanceScore;
        prefs().setFloat(keys::maxblock, bestScore);
    }
}

void RunScore::onContact(platform::Object& other) {
    continuesUsed = prefs().getInt(keys::adsnumber, continuesUsed);
    if (!ended) noteLanding();
    if (other.compareTag(tags::die) && forgiving())
        destroy(other.ref());
    else if (other.compareTag(tags::die))
        endRun(&other);
    else if (other.compareTag(tags::floor))
        scoreFloor(other);
}

void RunScore::endRun(platform::Object* obstacle) {
    if (!ended) endedAt = static_cast<float>(time().time);
    ended = true;
    // Behind the end screen nothing runs on: the pieces' timers, the spawners and the speed ramp
    // wait, so that a continue finds the course as the crash left it.
    if (standStill) setTimeScale(0);
    steeringSlider.setActive(false);
    const int share = payout();
    floorSum = 0;
    prefs().setFloat(keys::schet, floorSum);
    doublerPanel.setActive(false);
    rocketPanel.setActive(false);
    homeButton.setActive(true);
    headlight.setActive(false);
    levelBadge.setActive(false);
    runPayout_.coins = addClamped(runPayout_.coins, state::unpaidRunCoins(prefs()));
    runPayout_.floorShare = addClamped(runPayout_.floorShare, share);
    endRunAt(
        *this, obstacle,
        {runnerMover.get(), endScreen, restartButton, continueButton, body, scoreDisplay, steerHint,
         pauseButton, finalScoreLabel, wholeNumberText(distanceScore), continuesUsed, share},
        purse);
}

int RunScore::payout() {
    floorSum = prefs().getFloat(keys::schet, floorSum);
    const float whole = static_cast<float>(wholePart(floorSum));
    return roundHalfEven(whole / kPayoutDivisor);
}

void RunScore::scoreFloor(platform::Object& block) {
    markTrodden(block);
    floorSum = prefs().getFloat(keys::schet, floorSum) + distanceScore;
    prefs().setFloat(keys::schet, floorSum);
}

}  // namespace run

DRIFT_SCRIPT_AS(run, RunScore, "die");
