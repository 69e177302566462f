/*
 * Detects purchases by watching the stored money from frame to frame, so buy buttons need not know
 * about the effect. A fall calls begin(), which fixes the position and start time; update() then
 * drives animate() with the share of the duration that has passed, and hides the panel once that
 * reaches 1.
 */
#include "shop/common/purchase_burst.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/input.h"
#include "platform/core/script_registry.h"
#include "platform/core/ui_element.h"
#include "platform/prefs/prefs.h"
#include "state/keys.h"

namespace shop {

void PurchaseBurst::fields(platform::Fields& f) {
    f("burst", burst);
    f("seconds", seconds);
    f("startSize", startSize);
    f("endSize", endSize);
}

void PurchaseBurst::start() {
    // Taking the current money as the baseline keeps the first update from seeing a fall that
    // never happened.
    money_ = prefs().getInt(keys::money, 0);
    burst.setActive(false);
}

void PurchaseBurst::update() {
    const int money = prefs().getInt(keys::money, 0);
    if (money < money_) begin();
    // Stored on every frame, rises included, so one fall starts one burst and earned coins raise
    // the baseline for the next comparison.
    money_ = money;
    if (!showing_) return;
    // Unscaled time keeps the burst running when game time is slowed or paused. With `seconds`
    // 0.5, a quarter second after the start gives 0.5; a duration of 0 or less gives 1, which
    // avoids the division and ends the burst at once.
    const double share = seconds > 0 ? (time().unscaledTime - startedAt_) / seconds : 1;
    if (share >= 1) {
        burst.setActive(false);
        showing_ = false;
        return;
    }
    animate(static_cast<float>(share));
}

void PurchaseBurst::begin() {
    const platform::Vec2 screen = engine().screenSize();
    const platform::Vec2 pointer = input().pointerPosition();
    // A screen without a size would divide by zero, so the last position is kept, at first the
    // centre. Clamping holds a pointer outside the screen at its edge.
    if (screen.x > 0 && screen.y > 0)
        at_ = {std::clamp(pointer.x / screen.x, 0.0f, 1.0f),
               std::clamp(pointer.y / screen.y, 0.0f, 1.0f)};
    startedAt_ = time().unscaledTime;
    showing_ = true;
    // Shown afresh, so that the sound plays again for a second purchase in quick succession.
    burst.setActive(false);
    // The size and opacity are reset right after showing, because the panel still has those of the
    // previous burst's last frame.
    burst.setActive(true);
    animate(0);
}

void PurchaseBurst::animate(float share) {
    platform::Object* o = burst.get();
    platform::UiElement* ui = o ? o->ui() : nullptr;
    if (!ui) return;
    // Half the side length, since the offsets run both ways from the centre. With sizes 40 and
    // 200, a share of 0.5 gives a side of 120, so 60 here, and an opacity of 0.5.
    const float half = (startSize + (endSize - startSize) * share) / 2;
    platform::RectLayout layout = ui->layout();
    // Equal anchors pin the panel to one point, so the offsets alone set its size.
    layout.anchorMin = layout.anchorMax = at_;
    layout.offsetMin = {-half, -half};
    layout.offsetMax = {half, half};
    ui->setLayout(layout);
    ui->setOpacity(1 - share);
    // A radius of half the side makes the square panel a circle, so it has to follow the growth.
    if (auto* panel = ui->as<platform::Panel>()) panel->cornerRadius = half;
}

}  // namespace shop

DRIFT_SCRIPT_AS(shop, PurchaseBurst, "purchaseburst");
