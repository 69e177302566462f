#pragma once
// The magnet line: each level makes a magnet last longer.
#include "shop/upgrades/upgrade_line.h"
#include "state/keys.h"

namespace shop {

class MagnetUpgrade final : public UpgradeLine {
public:
    MagnetUpgrade() : UpgradeLine(keys::magn, "magn", {500, 1000, 1500, 2000}) {}
};

}  // namespace shop
