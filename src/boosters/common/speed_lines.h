#pragma once
#include <vector>

#include "platform/core/script.h"

namespace boosters {

// Streaks of air rushing past while a flight lasts. Each child of this object is one set of
// streaks (a model of thin lines along z, `span` long); the sets lie end to end and move back
// along -z, towards the camera behind the flyer, at `speed` units a game second. A set that has
// passed `behind` goes to the front again, turned a little about the z axis (within `sway`
// degrees either way of where it began), so the same set never comes round looking the same. While
// `flight` is shown they fade in over `fadeIn` seconds; after it hides they rush on and fade out
// over `fadeOut`, then hide, costing nothing outside a flight.
class SpeedLines final : public platform::Script {
public:
    platform::ObjectRef flight;
    float speed = 42;
    float span = 24;
    float behind = -9;
    float fadeIn = 0.3f;
    float fadeOut = 0.6f;
    float sway = 30;

    void fields(platform::Fields& f) override;
    void start() override;
    void update() override;

    // 0 outside a flight, 1 in one, in between while fading.
    float strength() const { return strength_; }

private:
    struct Streaks {
        platform::ObjectRef set;
        float alpha;          // the set's own, reached at full strength
        platform::Quat turn;  // as it began
        int laps = 0;
    };
    void fade(float dt);
    void rush(float dt);
    void show();

    std::vector<Streaks> sets_;
    float strength_ = 0;
};

}  // namespace boosters
