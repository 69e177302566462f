#pragma once
#include "platform/core/script.h"

namespace menu {

// The moment to take the slider again before a run goes on (after a continue, after a pause):
// `begin` centres the steering slider, so the runner heads along the course, and holds the game
// still while its object counts `from`, ..., 1, `step` real seconds each; then the game runs at
// the time scale 1, and for `grace` game seconds the run forgives a touch (`forgives`). The count
// waits while the pause panel (`pauzer`) is up.
class ResumeCountdown final : public platform::Script {
public:
    platform::ObjectRef slider;
    platform::LabelRef number;
    platform::ObjectRef pausePanel;
    int from = 3;
    float step = 0.6f;
    float grace = 2;

    void fields(platform::Fields& f) override;
    void update() override;
    void begin();
    bool counting() const { return secondsLeft > 0; }
    bool forgives() const { return counting() || time().time < graceUntil; }

private:
    void show();
    void finish();

    float secondsLeft = 0;  // real seconds of the count still to go
    double graceUntil = 0;
};

}  // namespace menu
