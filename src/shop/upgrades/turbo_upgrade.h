#pragma once
// The turbo line: each level makes a turbo flight last longer.
#include "shop/upgrades/upgrade_line.h"
#include "state/keys.h"

namespace shop {

class TurboUpgrade final : public UpgradeLine {
public:
    TurboUpgrade() : UpgradeLine(keys::turbo, "turbo", {150, 250, 400, 650}) {}
};

}  // namespace shop
