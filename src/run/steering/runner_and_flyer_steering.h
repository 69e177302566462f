#pragma once
#include "platform/core/script.h"

namespace run {

// Steering that also turns the flyer of a turbo flight (`flytt`) with the runner (`cul`). With
// "uprav" 1 it steers by tilt instead: the device's sideways tilt moves it and turns `cube`.
class RunnerAndFlyerSteering final : public platform::Script {
public:
    platform::ObjectRef tiltedBody, runner, flyer;

    void fields(platform::Fields& f) override;
    void update() override;
    void onPointerDown() override;
    void steerTo(float heading);

private:
    bool tiltSteering() const { return steeringMode == 1; }

    int steeringMode = 0;
    float pointerY = 0;
};

}  // namespace run
