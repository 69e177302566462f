#pragma once
#include "platform/core/script.h"

namespace run {

// A figure with two looks: `per1` while no effect is in force ("emiss" 0), `per2` while one is
// (1). Any other value leaves both as they are.
class EffectLook final : public platform::Script {
public:
    platform::ObjectRef calmLook, effectLook;

    void fields(platform::Fields& f) override {
        f("per1", calmLook);
        f("per2", effectLook);
    }
    void update() override;

private:
    int effectFlag = 0;
};

}  // namespace run
