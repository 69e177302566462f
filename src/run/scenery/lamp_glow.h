#pragma once
#include "platform/core/script.h"

namespace run {

// Lights its own object once, when it starts: the emission of its own material becomes a soft
// green (0.0927, 0.4852, 0.2416, alpha 0.42).
class LampGlow final : public platform::Script {
public:
    void start() override;
};

}  // namespace run
