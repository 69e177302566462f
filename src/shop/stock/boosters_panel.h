#pragma once
// The menu's boosters panel, where coin doublers and rockets are bought, as the scripts that open
// and close it name it: its backdrop (`but`), its parts (`parts`: the rows, the buy buttons, the
// wallet, the icons and the title) and its back button (`back`).
#include <vector>

#include "platform/core/fields.h"
#include "platform/core/object_ref.h"

namespace shop {

struct BoostersPanel {
    platform::ObjectRef backdrop;
    std::vector<platform::ObjectRef> parts;
    platform::ObjectRef backButton;

    void fields(platform::Fields& f);
    void show(bool shown) const;
};

}  // namespace shop
