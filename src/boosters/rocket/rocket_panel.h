#pragma once
#include "boosters/common/stock_panel.h"
#include "state/keys.h"

namespace boosters {

// The rocket panel: the rocket stock ("rocket") on `rock`.
class RocketPanel final : public StockPanel {
public:
    RocketPanel() : StockPanel(keys::rocket, "rock") {}
};

}  // namespace boosters
