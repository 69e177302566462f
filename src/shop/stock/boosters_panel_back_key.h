#pragma once
// The back key hides the boosters panel, also in the frame in which this script starts.
#include "platform/core/script.h"
#include "shop/stock/boosters_panel.h"

namespace shop {

class BoostersPanelBackKey final : public platform::Script {
public:
    BoostersPanel panel;

    void fields(platform::Fields& f) override { panel.fields(f); }
    void start() override { closeOnBack(); }
    void update() override { closeOnBack(); }

private:
    void closeOnBack();
};

}  // namespace shop
