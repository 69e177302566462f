#pragma once
#include "platform/core/script.h"

namespace run {

// Tilts its object about its own x axis by the device's forward tilt, degrees per frame.
class TiltPitch final : public platform::Script {
public:
    void update() override;
};

}  // namespace run
