/*
 * Counts the floor blocks touched as an integer score and ends the run at an obstacle. The tag of
 * the touched object picks the path; other tags do nothing. The count lives in a member, while the
 * record, the sum and the continue counter are read from the preferences again before use, so a
 * value stored there meanwhile replaces the member's.
 */
#include "run/scoring/die1.h"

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

void die1::fields(platform::Fields& f) {
    f("diebutton", diebutton);
    f("diebutton2", diebutton2);
    f("ad", ad);
    f("cyl", cyl);
    f("PCScript", PCScript);
    f("scoretext", scoretext);
    f("diescoretext", diescoretext);
    f("score", score);
    f("numscore", numscore);
    f("numscore1", numscore1);
    f("pause", pause);
}

void die1::start() {
    // A run begins here: what an earlier run left in "coin" is paid, not carried into this one,
    // and the run may be continued once, however the last one went.
    state::closeRunPurse(prefs());
    prefs().setInt(keys::adsnumber, adsnumber = 0);
}

void die1::onContact(platform::Object& other) {
    if (other.compareTag(tags::floor))
        scoreFloor(other);
    else if (other.compareTag(tags::die))
        endRun(other);
}

void die1::scoreFloor(platform::Object& block) {
    // Nothing remembers which blocks were counted, so touching one again scores again.
    floortap = addClamped(floortap, 1);
    maxblock = prefs().getInt(keys::maxblock, maxblock);
    if (floortap >= maxblock) {
        maxblock = floortap;
        prefs().setInt(keys::maxblock, maxblock);
    }
    const std::string text = std::to_string(floortap);
    scoretext.setText(text);
    numscore.setText(text);
    markTrodden(block);
    // The sum grows by the running count, not by 1: three touches add 1 + 2 + 3 = 6.
    schet = addClamped(prefs().getInt(keys::schet, schet), floortap);
    prefs().setInt(keys::schet, schet);
}

void die1::endRun(platform::Object& obstacle) {
    adsnumber = prefs().getInt(keys::adsnumber, adsnumber);
    endRunAt(*this, &obstacle,
             {PCScript.get(), diebutton, diebutton2, ad, cyl, score, numscore1, pause, diescoretext,
              std::to_string(floortap), adsnumber, 0},
             purse);
}

}  // namespace run

DRIFT_SCRIPT(run, die1);
