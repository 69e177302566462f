#pragma once
// The upgrades panel of the menu and the main menu buttons it takes the place of: `upgrading`
// opens it, the shield upgrade line closes it at the back key. Both name the same objects.
#include "menu/panels/main_buttons.h"
#include "platform/core/fields.h"
#include "platform/core/object_ref.h"

namespace shop {

struct UpgradesPanel {
    menu::MainButtons mainButtons;
    platform::ObjectRef panel, magnetRow, shieldRow, scoreRow, videoButtons;  // the panel

    void fields(platform::Fields& f);
    // Shows the panel and hides the main buttons, or the other way round.
    void show(bool open) const;
};

}  // namespace shop
