#pragma once
// Starts the tutorial, and records that it was started so that the menu shows its second button
// set from now on.
#include "platform/ui/button_script.h"

namespace menu {

class StartTutorialButton final : public platform::ButtonScript {
public:
    int tutorialStarted = 0, runCoins = 0;

    void fields(platform::Fields& f) override {
        f("yourButton", yourButton);
        f("startlearning", tutorialStarted);
        f("coin", runCoins);
    }
    void TaskOnClick() override;
};

}  // namespace menu
