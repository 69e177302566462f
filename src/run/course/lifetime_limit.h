#pragma once
#include "platform/core/script.h"

namespace run {

// Removes its object 115 game seconds after it starts.
class LifetimeLimit final : public platform::Script {
public:
    void start() override { startSequence(removeLater()); }

private:
    platform::Sequence removeLater();
};

}  // namespace run
