#pragma once
// Starts the intro: the run that follows it begins without coins.
#include "platform/core/script.h"
#include "platform/ui/ui_element.h"

namespace menu {

class startfirst final : public platform::Script {
public:
    platform::ButtonRef yourButton;
    int coin = 0;

    void fields(platform::Fields& f) override {
        f("yourButton", yourButton);
        f("coin", coin);
    }
    void start() override;
    void TaskOnClick();
};

}  // namespace menu
