/*
 * Turns back one page: `thisplayer` and `butt` come on, `next` and `butt2` go off.
 */
#include "shop/beforeplayer.h"

#include "platform/core/script_registry.h"

namespace shop {

void beforeplayer::TaskOnClick() {
    thisplayer.setActive(true);
    next.setActive(false);
    butt.setActive(true);
    butt2.setActive(false);
}

}  // namespace shop

DRIFT_SCRIPT(shop, beforeplayer);
