#pragma once
#include "platform/core/script.h"

namespace run {

// A figure with two looks: `per1` while no effect is in force ("emiss" 0), `per2` while one is
// (1). Any other value leaves both as they are.
class person final : public platform::Script {
public:
    platform::ObjectRef per1, per2;

    void fields(platform::Fields& f) override {
        f("per1", per1);
        f("per2", per2);
    }
    void update() override;

private:
    int emiss = 0;
};

}  // namespace run
