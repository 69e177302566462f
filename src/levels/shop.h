#pragma once
// The shop button: opens the shop level.
#include "platform/core/script.h"
#include "platform/ui/ui_element.h"

namespace levels {

class shop final : public platform::Script {
public:
    platform::ButtonRef yourButton;

    void fields(platform::Fields& f) override { f("yourButton", yourButton); }
    void start() override;
    void TaskOnClick();
};

}  // namespace levels
