#pragma once
// Starts the intro: the run that follows it begins without coins.
#include "platform/ui/button_script.h"

namespace menu {

class StartIntroButton final : public platform::ButtonScript {
public:
    int runCoins = 0;

    void fields(platform::Fields& f) override {
        f("yourButton", yourButton);
        f("coin", runCoins);
    }
    void TaskOnClick() override;
};

}  // namespace menu
