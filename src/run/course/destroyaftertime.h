#pragma once
#include "platform/core/script.h"

namespace run {

// Removes its object 115 game seconds after it starts.
class destroyaftertime final : public platform::Script {
public:
    void start() override { startSequence(dest()); }

private:
    platform::Sequence dest();
};

}  // namespace run
