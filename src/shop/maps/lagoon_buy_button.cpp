/*
 * Keeps the lagoon page matched to its ownership key; the purchase itself happens in
 * OwnershipButton's click.
 */
#include "shop/maps/lagoon_buy_button.h"

#include "platform/core/script_registry.h"

namespace shop {

void LagoonBuyButton::update() {
    // Read every frame, so the page also follows a change made elsewhere.
    owned = prefs().getInt(keys::lagoonset, owned);
    showOwnership(owned, buyGroup, playButton);
}

}  // namespace shop

DRIFT_SCRIPT_AS(shop, LagoonBuyButton, "buylagon");
