#pragma once
#include "boosters/common/stock_panel.h"
#include "state/keys.h"

namespace boosters {

// The rocket panel: the rocket stock ("rocket") on `rock`.
class destroyertime1 final : public StockPanel {
public:
    destroyertime1() : StockPanel(keys::rocket, "rock") {}
};

}  // namespace boosters
