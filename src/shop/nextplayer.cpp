/*
 * A click swaps one page and its button for the next pair.
 */
#include "shop/nextplayer.h"

#include "platform/core/script_registry.h"

namespace shop {

void nextplayer::TaskOnClick() {
    thisplayer.setActive(false);
    next.setActive(true);
    butt.setActive(false);
    butt2.setActive(true);
}

}  // namespace shop

DRIFT_SCRIPT(shop, nextplayer);
