#pragma once
#include "boosters/common/stock_panel.h"
#include "state/keys.h"

namespace boosters {

// The doubler panel: the stock of coin doublers ("coinmult") on `mon`.
class DoublerPanel final : public StockPanel {
public:
    DoublerPanel() : StockPanel(keys::coinmult, "mon") {}
};

}  // namespace boosters
