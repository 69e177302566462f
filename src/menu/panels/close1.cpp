/*
 * A click sets five objects active and six inactive without checking which of them are showing at
 * the time.
 */
#include "menu/panels/close1.h"

#include "platform/core/script_registry.h"

namespace menu {

void close1::TaskOnClick() {
    for (const auto* o : {&shop0, &miss0, &upg0, &set0, &start0}) o->setActive(true);
    for (const auto* o : {&soundoff, &soundon, &language, &quality, &ok, &faq}) o->setActive(false);
}

}  // namespace menu

DRIFT_SCRIPT(menu, close1);
