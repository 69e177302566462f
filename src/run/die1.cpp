/*
 * Keeps a tally of floor contacts and ends the run at an obstacle, with the other object's tag
 * choosing the path. A floor contact updates the labels, the stored best and the stored total; an
 * obstacle stops the mover, swaps the HUD for the end screen and pays in the coins.
 */
#include "run/die1.h"

#include <string>

#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "run/arithmetic.h"
#include "run/floor_colour.h"
#include "run/pay_in.h"
#include "state/keys.h"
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

void die1::onContact(platform::Object& other) {
    if (other.compareTag(tags::floor))
        scoreFloor(other);
    else if (other.compareTag(tags::die))
        endRun(other);
}

void die1::scoreFloor(platform::Object& block) {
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
    // Adds the whole tally, not 1: from a stored 0, three floor contacts give 1, 3 and 6.
    schet = addClamped(prefs().getInt(keys::schet, schet), floortap);
    prefs().setInt(keys::schet, schet);
}

void die1::endRun(platform::Object& obstacle) {
    if (auto* mover = PCScript.get()) mover->setEnabled(false);
    diebutton.setActive(true);
    diebutton2.setActive(true);
    score.setActive(false);
    diescoretext.setText(std::to_string(floortap));
    adsnumber = prefs().getInt(keys::adsnumber, adsnumber);
    // Values other than 0 and 1 leave the ad object as it was.
    if (adsnumber == 0) ad.setActive(true);
    if (adsnumber == 1) ad.setActive(false);
    cyl.setActive(false);
    // Without a collider, this obstacle cannot end the run again after a continue.
    obstacle.removeCollider();
    numscore1.setActive(false);
    pause.setActive(false);
    payIn(prefs(), 0, coin, money, maxcoin);
}

}  // namespace run

DRIFT_SCRIPT(run, die1);
