/*
 * Shows one active mission and refreshes it each frame through show(), which start() also calls
 * once the book has been opened and the slot put in range. The count and the bar are set on every
 * call, while the mission text and reward are rebuilt on a change.
 */
#include "missions/mission_row.h"

#include <algorithm>

#include "menu/language/text_group.h"
#include "missions/mission_book.h"
#include "missions/mission_text.h"
#include "platform/core/engine.h"
#include "platform/core/script_registry.h"
#include "platform/core/ui_element.h"

namespace missions {

void MissionRow::fields(platform::Fields& f) {
    f("slot", slot);
    f("text", text);
    f("count", count);
    f("reward", reward);
    f("bar", bar);
}

void MissionRow::start() {
    if (slot < 1 || slot > kActive) {
        log("slot takes 1 to 3, not " + std::to_string(slot) + ": the line shows mission 1");
        slot = 1;
    }
    for (const auto& line : MissionBook(prefs()).open()) log(line);
    show();
}

void MissionRow::show() {
    // `slot` counts from 1 and the book from 0.
    const Active a = MissionBook(prefs()).active(slot - 1);
    const void* texts = menu::shownTexts(engine());
    // The texts pointer is just compared, never read through: a different one means the language
    // changed and the same mission needs its words again.
    if (a.mission.draw != shownDraw_ || texts != shownTexts_) {
        text.setText(missionText(engine(), a.mission));
        reward.setText("+" + shownNumber(engine(), a.mission.reward));
        shownDraw_ = a.mission.draw;
        shownTexts_ = texts;
    }
    count.setText(shownNumber(engine(), a.progress) + " / " +
                  shownNumber(engine(), a.mission.target));
    platform::Object* o = bar.get();
    if (platform::UiElement* ui = o ? o->ui() : nullptr) {
        platform::RectLayout layout = ui->layout();
        const float done = static_cast<float>(a.progress) / static_cast<float>(a.mission.target);
        // The bar's right anchor moves between its left anchor and the parent's right edge. With
        // the left at 0.1 and 37 of 100 done, it lands at 0.1 + 0.37 * 0.9 = 0.433.
        layout.anchorMax.x =
            layout.anchorMin.x + std::clamp(done, 0.0f, 1.0f) * (1 - layout.anchorMin.x);
        ui->setLayout(layout);
    }
}

}  // namespace missions

DRIFT_SCRIPT_AS(missions, MissionRow, "missionrow");
