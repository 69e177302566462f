#pragma once
// The shield line: each level makes a shield last longer. It also closes the upgrades panel when
// the back key comes up, bringing the main menu buttons back.
#include "shop/upgrade_line.h"
#include "state/keys.h"

namespace shop {

class shieldupgrader final : public UpgradeLine {
public:
    platform::ObjectRef start0, shop0, miss0, upg0, sets;
    platform::ObjectRef shopupg, magnupg, shieldupg, scooreupg, ads;

    shieldupgrader() : UpgradeLine(keys::shield, "shield", {750, 1500, 3000, 6000}) {}
    void fields(platform::Fields& f) override;
    void update() override;
};

}  // namespace shop
