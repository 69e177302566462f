#pragma once
#include "platform/core/script.h"

namespace run {

// Jitters its object while "shaker" is 1 (boosters, level phases); keeps it still at 5.
class CameraShake final : public platform::Script {
public:
    void update() override;

private:
    int shakeState = 5;
};

}  // namespace run
