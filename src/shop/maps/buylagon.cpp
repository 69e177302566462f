/*
 * Sells the lagoon map and keeps its page in step with "lagoonset", which update() reads again
 * every frame and a click sets to 1.
 */
#include "shop/maps/buylagon.h"

#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "state/keys.h"

namespace shop {

void buylagon::update() {
    lagoonset = prefs().getInt(keys::lagoonset, lagoonset);
    // A value other than 0 or 1 matches neither branch and leaves both objects as they are.
    if (lagoonset == 0) {
        buy.setActive(true);
        play.setActive(false);
    } else if (lagoonset == 1) {
        buy.setActive(false);
        play.setActive(true);
    }
}

void buylagon::TaskOnClick() {
    money = prefs().getInt(keys::money, money);
    if (money < kPrice) {
        nomoney.setActive(true);
        return;
    }
    // The page switches in the click itself, without waiting for the next update() to read the
    // key.
    buy.setActive(false);
    play.setActive(true);
    // The check above keeps this from going below 0: 250 leaves 50, and exactly 200 leaves 0.
    money -= kPrice;
    prefs().setInt(keys::money, money);
    destroy(nomoney);
    prefs().setInt(keys::lagoonset, lagoonset = 1);
}

}  // namespace shop

DRIFT_SCRIPT(shop, buylagon);
