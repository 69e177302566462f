#pragma once
#include "platform/core/script.h"

namespace run {

// Follows the pointer while the button is held over it: each frame it closes `Speed` × frame
// time of the way to the pointer (in the plane z = 0).
class movingslider final : public platform::Script {
public:
    float Speed = 5;

    void fields(platform::Fields& f) override { f("Speed", Speed); }
    void update() override;
    void onPointerEnter() override { Temp = true; }
    void onPointerExit() override;

private:
    bool Temp = false;
};

}  // namespace run
