/*
 * Compares the state of the prefs at the run's start with their state at the crash and shows the
 * difference on the end screen. start() records the active missions and the best score; update()
 * watches for the end screen, and in the first frame it is up takes the figures and fills the
 * mission lines. From then on each frame only redraws the numbers, scaled by the share of the
 * count that has passed.
 */
#include "run/end/end_summary.h"

#include <algorithm>
#include <cmath>

#include "missions/mission_text.h"
#include "platform/core/engine.h"
#include "platform/core/script_registry.h"
#include "platform/core/ui_element.h"
#include "platform/prefs/prefs.h"
#include "run/common/arithmetic.h"
#include "state/keys.h"

namespace run {
namespace {

constexpr platform::Color kDone{0.45f, 0.95f, 0.5f, 1};
constexpr platform::Color kMoving{1, 1, 1, 1};

// Gives nullptr for an empty reference or an object without a UI element, so callers can skip the
// entry.
platform::Label* labelOf(const platform::ObjectRef& o) {
    platform::Object* object = o.get();
    return object && object->ui() ? object->ui()->as<platform::Label>() : nullptr;
}

}  // namespace

void EndSummary::fields(platform::Fields& f) {
    f("run", runScore);
    f("endScreen", endScreen);
    f("score", score);
    f("coins", coins);
    f("fromCoins", fromCoins);
    f("fromFloors", fromFloors);
    f("best", best);
    f("newBest", newBest);
    f("missionsTitle", missionsTitle);
    f("missions", missions);
    f("countSeconds", countSeconds);
}

void EndSummary::start() {
    missions::MissionBook book(prefs());
    for (const auto& line : book.open()) log(line);
    missionsBefore_ = book.allActive();
    // Read here because the stored best can rise during the run, and a later read could already
    // include this run's score.
    bestBefore_ = prefs().getFloat(keys::maxblock, 0);
    if (!std::isfinite(bestBefore_)) bestBefore_ = 0;
}

void EndSummary::update() {
    const bool crashed = endScreen.activeInHierarchy();
    if (crashed && !shown_) {
        takeFigures();
        showMissions();
        shownAt_ = time().unscaledTime;
    }
    // Falls back to false when the end screen goes, so a second crash after a continue takes new
    // figures and counts up again.
    shown_ = crashed;
    if (!crashed) return;
    // Uses unscaled time, so the count also runs while the game's time scale is 0.
    const double elapsed = time().unscaledTime - shownAt_;
    // A countSeconds of 0 or less shows the full figures at once and avoids the division.
    showCount(countSeconds > 0 ? static_cast<float>(std::min(1.0, elapsed / countSeconds)) : 1);
}

void EndSummary::takeFigures() {
    const float shownScore = prefs().getFloat(keys::floortap, 0);
    // A stored score that is negative or not finite counts as 0.
    figures_.score = std::isfinite(shownScore) ? wholePart(std::max(0.0f, shownScore)) : 0;
    figures_.coins = std::max(0, prefs().getInt(keys::coin, 0));
    const RunScore* runner = runScore.get();
    figures_.fromCoins = runner ? runner->runPayout().coins : 0;
    figures_.fromFloors = runner ? runner->runPayout().floorShare : 0;
    figures_.best = std::max<long long>(figures_.score, wholePart(bestBefore_));
    // With a starting best of 120, a run of 150 shows 150 as the best and this mark; a run of 120
    // only ties and shows no mark.
    newBest.setActive(figures_.score > 0 && static_cast<float>(figures_.score) > bestBefore_);
}

void EndSummary::showCount(float share) {
    // Eased, so the count slows as it reaches the figure.
    const double eased = 1 - std::pow(1 - static_cast<double>(share), 3);
    // At share 0.5 the eased value is 1 - 0.125 = 0.875, so a figure of 200 reads 175.
    const auto part = [eased](long long v) { return std::llround(static_cast<double>(v) * eased); };
    score.setText(std::to_string(part(figures_.score)));
    coins.setText(std::to_string(part(figures_.coins)));
    fromCoins.setText("+" + std::to_string(part(figures_.fromCoins)));
    fromFloors.setText("+" + std::to_string(part(figures_.fromFloors)));
    best.setText(std::to_string(part(figures_.best)));
}

// A mission whose slot holds another mission now was finished in this run (its successor may have
// moved on too, but the finish is what the player cares about); one still in its slot shows how
// far it has come if the run moved it.
void EndSummary::showMissions() {
    const missions::MissionBook book(prefs());
    int shownLines = 0;
    for (std::size_t s = 0; s < missions.size(); ++s) {
        platform::Label* label = labelOf(missions[s]);
        if (!label) continue;
        // Keeps the index inside the array when there are more labels than missions; the size
        // checks below then hide the extra labels.
        const auto& before = missionsBefore_[std::min(s, missionsBefore_.size() - 1)];
        const missions::Active now = book.active(static_cast<int>(s));
        const bool finished = s < missionsBefore_.size() && now.mission.draw != before.mission.draw;
        const bool moved =
            s < missionsBefore_.size() && !finished && now.progress > before.progress;
        missions[s].setActive(finished || moved);
        if (finished) {
            // Takes the text and reward from the earlier mission, because the slot already holds
            // its successor.
            label->text = missions::shownText(engine(), "end.mission_done", "Done") + ": " +
                          missions::missionText(engine(), before.mission) + "  +" +
                          missions::shownNumber(engine(), before.mission.reward);
            label->color = kDone;
        } else if (moved) {
            label->text = missions::missionText(engine(), now.mission) + "  " +
                          missions::shownNumber(engine(), now.progress) + " / " +
                          missions::shownNumber(engine(), now.mission.target);
            label->color = kMoving;
        }
        shownLines += finished || moved;
    }
    missionsTitle.setActive(shownLines > 0);
}

}  // namespace run

DRIFT_SCRIPT_AS(run, EndSummary, "endsummary");
