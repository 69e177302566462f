#pragma once
// The score line: each level doubles the rate at which the distance score grows.
#include "shop/upgrades/upgrade_line.h"
#include "state/keys.h"

namespace shop {

class ScoreUpgrade final : public UpgradeLine {
public:
    ScoreUpgrade() : UpgradeLine(keys::scorebooster, "scorebooster", {1000, 3000, 6000, 12000}) {}
};

}  // namespace shop
