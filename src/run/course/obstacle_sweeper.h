#pragma once
#include "platform/core/script.h"

namespace run {

// A clean-up sweeper: destroys the obstacles (tag "die") that enter it.
class ObstacleSweeper final : public platform::Script {
public:
    void onContact(platform::Object& other) override;
};

}  // namespace run
