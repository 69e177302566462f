#pragma once
#include "platform/core/script.h"

namespace boosters {

// The turbo flight: keeps the flyer over the runner's x and z, read each frame, at height
// `y` / 2, a frame's step of 4 * `y` units a second ahead, with the flight view shown. One
// countdown of the turbo level on start and one more every frame; the first to end sets the
// runner down under the flyer and switches off the level's object, which the level makes this
// script's own object, so one pick-up gives one flight.
class TurboFlight final : public platform::Script {
public:
    platform::ObjectRef runner, flyer;
    int lift = 0;
    platform::ObjectRef normalCamera, flightCamera;
    platform::ObjectRef turbo10, turbo15, turbo25, turbo40, turbo60;

    void fields(platform::Fields& f) override;
    void start() override;
    void update() override;

private:
    platform::Sequence countdown();
    void placeFlyer();
    void readLine();
    void setDown(int level);

    float runnerX = 0, runnerZ = 0;
    float landingX = 0, landingZ = 0;
    int flightState = 0, effectFlag = 0, shakeState = 0;
    int turboLevel = 0;
    int turboPending = 0;
};

}  // namespace boosters
