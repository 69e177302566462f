#pragma once
#include "platform/core/script.h"

namespace run {

// Removes its object 3 s after it starts. The delay counts game time, like every wait of the
// game: it stretches with the time scale and stands still in a pause.
class ShortLifetime final : public platform::Script {
public:
    void start() override;
};

}  // namespace run
