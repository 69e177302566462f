#pragma once
#include "platform/ui/button_script.h"

namespace boosters {

// The rocket button: a click spends a rocket from the stock ("rocket"), shows the new stock,
// hides the runner and its camera rig and launches the rocket flyer where the runner was. It works
// once per level. It does not test the stock; the rocket panel hides the button when it is empty.
class flytt final : public platform::ButtonScript {
public:
    platform::ObjectRef cyl, flyting, camers, money;
    platform::LabelRef flytext;

    void fields(platform::Fields& f) override;
    void update() override;
    void TaskOnClick() override;

private:
    int rocket = 0;
    int flyter = 0;
    float flyX = 0, flyY = 0, flyZ = 0;
    int emiss = 0;
};

}  // namespace boosters
