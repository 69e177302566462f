/*
 * Shows `mark` only while the character in use equals `character`, asking the store on each call.
 */
#include "shop/characters/inusemark.h"

#include "platform/core/script_registry.h"
#include "state/character.h"

namespace shop {

void inusemark::show() {
    mark.setActive(state::characterInUse(prefs()) == character);
}

}  // namespace shop

DRIFT_SCRIPT(shop, inusemark);
