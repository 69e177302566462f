#pragma once
#include "platform/core/script.h"

namespace run {

// Steering that also turns the flyer of a turbo flight (`flytt`) with the runner (`cul`). With
// "uprav" 1 it steers by tilt instead: the device's sideways tilt moves it and turns `cube`.
class Rotate final : public platform::Script {
public:
    platform::ObjectRef cube, cul, flytt;

    void fields(platform::Fields& f) override;
    void update() override;
    void onPointerDown() override;
    void Slider_Changed2(float newValue2);

private:
    bool tiltSteering() const { return uprav == 1; }

    int uprav = 0;
    float mouseY = 0;
};

}  // namespace run
