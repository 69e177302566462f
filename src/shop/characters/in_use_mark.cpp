/*
 * Compares the character in use with the page's own number and shows or hides `mark` accordingly.
 */
#include "shop/characters/in_use_mark.h"

#include "platform/core/script_registry.h"
#include "state/character.h"

namespace shop {

void InUseMark::show() {
    mark.setActive(state::characterInUse(prefs()) == character);
}

}  // namespace shop

DRIFT_SCRIPT_AS(shop, InUseMark, "inusemark");
