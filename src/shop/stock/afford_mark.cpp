/*
 * Switches the caption and the cover together from the stored money.
 */
#include "shop/stock/afford_mark.h"

#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "state/keys.h"

namespace shop {

void AffordMark::show() {
    // At a price of 50, 49 coins show both and 50 hide both.
    const bool short_ = prefs().getInt(keys::money, 0) < price;
    caption.setActive(short_);
    cover.setActive(short_);
}

}  // namespace shop

DRIFT_SCRIPT_AS(shop, AffordMark, "affordmark");
