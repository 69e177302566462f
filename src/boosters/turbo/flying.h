#pragma once
#include "platform/core/script.h"

namespace boosters {

// The turbo flight: keeps the flyer over the runner's x and z, read each frame, at height
// `y` / 2, a frame's step of 4 * `y` units a second ahead, with the flight view shown. One
// countdown of the turbo level on start and one more every frame; the first to end sets the
// runner down under the flyer and switches off the level's object, which the level makes this
// script's own object, so one pick-up gives one flight.
class flying final : public platform::Script {
public:
    platform::ObjectRef cylinder, flyter;
    int y = 0;
    platform::ObjectRef cam1, cam2;
    platform::ObjectRef turbo10, turbo15, turbo25, turbo40, turbo60;

    void fields(platform::Fields& f) override;
    void start() override;
    void update() override;

private:
    platform::Sequence ExampleCoroutine();
    void placeFlyer();
    void readLine();
    void setDown(int level);

    float lineX = 0, lineZ = 0;
    float lineXF = 0, lineZF = 0;
    int fly = 0, emiss = 0, shaker = 0;
    int turbo = 0;
    int turbospawner = 0;
};

}  // namespace boosters
