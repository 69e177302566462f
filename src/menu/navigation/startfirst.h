#pragma once
// Starts the intro: the run that follows it begins without coins.
#include "platform/ui/button_script.h"

namespace menu {

class startfirst final : public platform::ButtonScript {
public:
    int coin = 0;

    void fields(platform::Fields& f) override {
        f("yourButton", yourButton);
        f("coin", coin);
    }
    void TaskOnClick() override;
};

}  // namespace menu
