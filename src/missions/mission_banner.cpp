/*
 * Compares the book's count of finished missions with the count of the frame before, and shows the
 * banner when it has grown. start() takes the stored count as its baseline, so missions finished
 * earlier raise no banner.
 */
#include "missions/mission_banner.h"

#include "missions/mission_book.h"
#include "missions/mission_text.h"
#include "platform/core/engine.h"
#include "platform/core/script_registry.h"

namespace missions {

void MissionBanner::fields(platform::Fields& f) {
    f("banner", banner);
    f("text", text);
    f("reward", reward);
    f("seconds", seconds);
}

void MissionBanner::start() {
    MissionBook book(prefs());
    for (const auto& line : book.open()) log(line);
    finished_ = book.finishedInAll();
    banner.setActive(false);
}

void MissionBanner::update() {
    const double now = time().unscaledTime;
    // This comes before the count is checked, so a banner that showFinished() hid in the last
    // frame is back in this one.
    if (reshow_) {
        banner.setActive(true);
        reshow_ = false;
    }
    const int finished = MissionBook(prefs()).finishedInAll();
    if (finished > finished_) showFinished();
    finished_ = finished;
    if (banner.activeSelf() && now >= hideAt_) banner.setActive(false);
}

// The book keeps just the last finished draw, so two missions finished between two updates give
// one banner, for the later one.
void MissionBanner::showFinished() {
    const MissionBook book(prefs());
    const int draw = book.lastFinishedDraw();
    if (draw < 0) return;
    const Mission done = missionOf(draw);
    text.setText(missionText(engine(), done));
    reward.setText("+" + shownNumber(engine(), done.reward));
    hideAt_ = time().unscaledTime + seconds;
    if (banner.activeSelf()) {
        banner.setActive(false);
        reshow_ = true;
    } else {
        banner.setActive(true);
    }
}

}  // namespace missions

DRIFT_SCRIPT_AS(missions, MissionBanner, "missionbanner");
