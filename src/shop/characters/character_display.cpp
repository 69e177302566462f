/*
 * Switches a page between buy group and play button, rereading the ownership key on each call so
 * that a purchase shows without a reload.
 */
#include "shop/characters/character_display.h"

namespace shop {

void CharacterDisplay::show() {
    owned = prefs().getInt(key_, owned);
    if (owned == 0) {
        buy.setActive(true);
        play.setActive(false);
    } else if (owned == 1) {
        buy.setActive(false);
        play.setActive(true);
    }
}

}  // namespace shop
