#pragma once
// The shop button: opens the shop level.
#include "platform/ui/button_script.h"

namespace menu {

class ShopButton final : public platform::ButtonScript {
public:
    void fields(platform::Fields& f) override { f("yourButton", yourButton); }
    void TaskOnClick() override;
};

}  // namespace menu
