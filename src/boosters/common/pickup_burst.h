#pragma once
#include "platform/core/script.h"

namespace boosters {

// On a booster pick-up: when a player-side object tagged "magn" or "flyy" touches it, shows the
// burst `part` and removes the pick-up's body `booster`.
class PickupBurst final : public platform::Script {
public:
    platform::ObjectRef burstEffect, body;

    void fields(platform::Fields& f) override {
        f("part", burstEffect);
        f("booster", body);
    }
    void onContact(platform::Object& other) override;

private:
    void burst();
};

}  // namespace boosters
