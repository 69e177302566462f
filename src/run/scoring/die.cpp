#include "run/scoring/die.h"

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

void die::fields(platform::Fields& f) {
    f("diebutton", diebutton);
    f("diebutton2", diebutton2);
    f("ad", ad);
    f("cyl", cyl);
    f("PCScript", PCScript);
    f("diescoretext", diescoretext);
    f("score", score);
    f("numscore1", numscore1);
    f("pause", pause);
    f("levels", levels);
    f("timerText", timerText);
    f("light", light);
    f("home", home);
    f("x2", x2);
    f("turbo", turbo);
    f("slider", slider);
    f("courseEdge", courseEdge);
    f("standStill", standStill);
    f("countdown", countdown);
    f("landingGrace", landingGrace);
}

void die::start() {
    // A run begins here: what an earlier run left in "coin" is paid, not carried into this one,
    // and the run may be continued once, however the last one went.
    state::closeRunPurse(prefs());
    prefs().setInt(keys::adsnumber, adsnumber = 0);
    starTime = static_cast<float>(time().time);
    lastRunning = time().time;
}

void die::noteLanding() {
    const double now = time().time;
    if (now - lastRunning > kHiddenGap) landedAt = now;
    lastRunning = now;
}

bool die::forgiving() const {
    return (countdown && countdown->forgives()) || time().time - landedAt < landingGrace;
}

bool die::standingStill() {
    if (!ended) return false;
    const auto* mover = PCScript.get();
    if (mover && !mover->enabled()) return true;
    if (!mover && !cyl.activeSelf()) return true;
    // The frame that enabled the mover again was already a frame of running.
    starTime += static_cast<float>(time().time - time().deltaTime) - endedAt;
    ended = false;
    lastRunning = time().time;  // the end screen is no flight
    return false;
}

bool die::offCourse() {
    return courseEdge > 0 && std::abs(transform().position().x) > courseEdge;
}

void die::update() {
    if (standingStill()) return;
    noteLanding();
    if (offCourse()) {
        endRun(nullptr);
        return;
    }
    keepScore();
}

void die::keepScore() {
    if (ended) return;
    scorebooster = prefs().getInt(keys::scorebooster, scorebooster);
    const auto rate = scoreRate(scorebooster);
    if (rate)
        prefs().setFloat(keys::floortap, (static_cast<float>(time().time) - starTime) * *rate);
    floortap = prefs().getFloat(keys::floortap, floortap);
    // The key holds a raw value only when it was just written; otherwise it already holds the
    // shown score, and dividing it again would wipe the score out in two frames. So an unknown
    // upgrade level leaves the score standing still.
    const std::int64_t whole = wholePart(floortap);
    const std::string text = timerLabelText(rate ? whole / kLabelDivisor : whole);
    timerText.setText(text);
    floortap = readNumber(text);
    maxblock = prefs().getFloat(keys::maxblock, maxblock);
    prefs().setFloat(keys::floortap, floortap);
    if (floortap >= maxblock) {
        maxblock = floortap;
        prefs().setFloat(keys::maxblock, maxblock);
    }
}

void die::onContact(platform::Object& other) {
    adsnumber = prefs().getInt(keys::adsnumber, adsnumber);
    if (!ended) noteLanding();
    if (other.compareTag(tags::die) && forgiving())
        destroy(other.ref());
    else if (other.compareTag(tags::die))
        endRun(&other);
    else if (other.compareTag(tags::floor))
        scoreFloor(other);
}

void die::endRun(platform::Object* obstacle) {
    if (!ended) endedAt = static_cast<float>(time().time);
    ended = true;
    // Behind the end screen nothing runs on: the pieces' timers, the spawners and the speed ramp
    // wait, so that a continue finds the course as the crash left it.
    if (standStill) setTimeScale(0);
    slider.setActive(false);
    const int share = payout();
    schet = 0;
    prefs().setFloat(keys::schet, schet);
    x2.setActive(false);
    turbo.setActive(false);
    home.setActive(true);
    light.setActive(false);
    levels.setActive(false);
    lastPayout_ = {state::unpaidRunCoins(prefs()), share};
    endRunAt(*this, obstacle,
             {PCScript.get(), diebutton, diebutton2, ad, cyl, score, numscore1, pause, diescoretext,
              wholeNumberText(floortap), adsnumber, share},
             purse);
}

int die::payout() {
    schet = prefs().getFloat(keys::schet, schet);
    const float whole = static_cast<float>(wholePart(schet));
    return roundHalfEven(whole / kPayoutDivisor);
}

void die::scoreFloor(platform::Object& block) {
    markTrodden(block);
    schet = prefs().getFloat(keys::schet, schet) + floortap;
    prefs().setFloat(keys::schet, schet);
}

}  // namespace run

DRIFT_SCRIPT(run, die);
