#pragma once
// The shield line: each level makes a shield last longer. It also closes the upgrades panel when
// the back key comes up, bringing the main menu buttons back.
#include "shop/upgrades/upgrade_line.h"
#include "shop/upgrades/upgrades_panel.h"
#include "state/keys.h"

namespace shop {

class ShieldUpgrade final : public UpgradeLine {
public:
    shop::UpgradesPanel panel;

    ShieldUpgrade() : UpgradeLine(keys::shield, "shield", {750, 1500, 3000, 6000}) {}
    void fields(platform::Fields& f) override;
    void update() override;
};

}  // namespace shop
