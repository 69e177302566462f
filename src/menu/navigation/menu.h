#pragma once
// The home button: leaves a run (or any screen) for the menu level at normal speed, with the coin
// doubler and the effect flag of the last run cleared and the level music allowed to play. The
// coins of a run left unfinished are paid into "money" on the way.
#include "platform/ui/button_script.h"

namespace levels {

class menu final : public platform::ButtonScript {
public:
    int emiss = 0, mult = 0, mus = 0;

    void fields(platform::Fields& f) override {
        f("yourButton", yourButton);
        f("emiss", emiss);
        f("mult", mult);
        f("mus", mus);
    }
    void TaskOnClick() override;
};

}  // namespace levels
