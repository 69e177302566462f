#pragma once
#include "platform/ui/button_script.h"

namespace boosters {

// The rocket button: a click spends a rocket from the stock ("rocket"), shows the new stock,
// hides the runner and its camera rig and launches the rocket flyer where the runner was. It works
// once per level. It does not test the stock; the rocket panel hides the button when it is empty.
class RocketButton final : public platform::ButtonScript {
public:
    platform::ObjectRef runnerRig, rocketFlyer, cameraRig, rocketTimer;
    platform::LabelRef stockLabel;

    void fields(platform::Fields& f) override;
    void update() override;
    void TaskOnClick() override;

private:
    int rockets = 0;
    int rocketFlying = 0;
    float launchX = 0, launchY = 0, launchZ = 0;
    int effectFlag = 0;
};

}  // namespace boosters
