/*
 * Scores a run by counting contacts with floor blocks, and ends it on contact with an obstacle.
 * start() settles the purse first; from then on onContact() sorts contacts by tag and ignores
 * those with neither tag. The best score and the floor sum are kept in prefs, while the count
 * itself lives in the script and supplies the final score text.
 */
#include "run/scoring/block_count_score.h"

#include <string>

#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "run/common/arithmetic.h"
#include "run/end/run_end.h"
#include "run/scoring/floor_colour.h"
#include "state/keys.h"
#include "state/run_purse.h"
#include "state/tags.h"

namespace run {

void BlockCountScore::fields(platform::Fields& f) {
    f("diebutton", endScreen);
    f("diebutton2", restartButton);
    f("ad", continueButton);
    f("cyl", body);
    f("PCScript", runnerMover);
    f("scoretext", scoreLabel);
    f("diescoretext", finalScoreLabel);
    f("score", scoreDisplay);
    f("numscore", mirrorLabel);
    f("numscore1", steerHint);
    f("pause", pauseButton);
}

void BlockCountScore::start() {
    // A run begins here: what an earlier run left in "coin" is paid, not carried into this one,
    // and the run may be continued once, however the last one went.
    state::closeRunPurse(prefs());
    prefs().setInt(keys::adsnumber, continuesUsed = 0);
}

void BlockCountScore::onContact(platform::Object& other) {
    if (other.compareTag(tags::floor))
        scoreFloor(other);
    else if (other.compareTag(tags::die))
        endRun(other);
}

void BlockCountScore::scoreFloor(platform::Object& block) {
    blocksTouched = addClamped(blocksTouched, 1);
    bestScore = prefs().getInt(keys::maxblock, bestScore);
    // A tie also passes and stores the same value again.
    if (blocksTouched >= bestScore) {
        bestScore = blocksTouched;
        prefs().setInt(keys::maxblock, bestScore);
    }
    const std::string text = std::to_string(blocksTouched);
    scoreLabel.setText(text);
    mirrorLabel.setText(text);
    markTrodden(block);
    // Adds the count so far, not 1: starting from 0, three touches add 1 + 2 + 3 = 6.
    floorSum = addClamped(prefs().getInt(keys::schet, floorSum), blocksTouched);
    prefs().setInt(keys::schet, floorSum);
}

void BlockCountScore::endRun(platform::Object& obstacle) {
    // Read again because a continue sets the key to 1 during the run, after start() cleared it.
    continuesUsed = prefs().getInt(keys::adsnumber, continuesUsed);
    endRunAt(
        *this, &obstacle,
        {runnerMover.get(), endScreen, restartButton, continueButton, body, scoreDisplay, steerHint,
         pauseButton, finalScoreLabel, std::to_string(blocksTouched), continuesUsed, 0},
        purse);
}

}  // namespace run

DRIFT_SCRIPT_AS(run, BlockCountScore, "die1");
