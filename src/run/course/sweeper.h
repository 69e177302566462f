#pragma once
#include "platform/core/script.h"

namespace run {

// A clean-up sweeper: destroys everything that enters it, the runner included.
class Sweeper final : public platform::Script {
public:
    void onContact(platform::Object& other) override;
};

}  // namespace run
