/*
 * A click hides the first page and shows the second; further clicks repeat the same two settings.
 */
#include "menu/panels/next_page_button.h"

#include "platform/core/script_registry.h"

namespace menu {

void NextPageButton::TaskOnClick() {
    firstpage.setActive(false);
    secondpage.setActive(true);
}

}  // namespace menu

DRIFT_SCRIPT_AS(menu, NextPageButton, "nextpage");
