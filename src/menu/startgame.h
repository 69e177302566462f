#pragma once
// Starts the tutorial, and records that it was started so that the menu shows its second button
// set from now on.
#include "platform/core/script.h"
#include "platform/ui/ui_element.h"

namespace menu {

class startgame final : public platform::Script {
public:
    platform::ButtonRef yourButton;
    int startlearning = 0, coin = 0;

    void fields(platform::Fields& f) override {
        f("yourButton", yourButton);
        f("startlearning", startlearning);
        f("coin", coin);
    }
    void start() override;
    void TaskOnClick();
};

}  // namespace menu
