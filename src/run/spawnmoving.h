#pragma once
#include "platform/core/script.h"

namespace run {

// Carries the moving spawner forward along its own z axis, 4 × "speedX" units per game second.
class spawnmoving final : public platform::Script {
public:
    void update() override;

private:
    float speedX = 0;
};

}  // namespace run
