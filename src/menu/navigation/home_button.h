#pragma once
// The home button: leaves a run (or any screen) for the menu level at normal speed, with the coin
// doubler and the effect flag of the last run cleared and the level music allowed to play. The
// coins of a run left unfinished are paid into "money" on the way.
#include "platform/ui/button_script.h"

namespace menu {

class HomeButton final : public platform::ButtonScript {
public:
    int effects = 0, doubling = 0, runMusic = 0;

    void fields(platform::Fields& f) override {
        f("yourButton", yourButton);
        f("emiss", effects);
        f("mult", doubling);
        f("mus", runMusic);
    }
    void TaskOnClick() override;
};

}  // namespace menu
