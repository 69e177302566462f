#pragma once
// Starts the tutorial, and records that it was started so that the menu shows its second button
// set from now on.
#include "platform/ui/button_script.h"

namespace menu {

class startgame final : public platform::ButtonScript {
public:
    int startlearning = 0, coin = 0;

    void fields(platform::Fields& f) override {
        f("yourButton", yourButton);
        f("startlearning", startlearning);
        f("coin", coin);
    }
    void TaskOnClick() override;
};

}  // namespace menu
