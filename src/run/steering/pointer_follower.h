#pragma once
#include "platform/core/script.h"

namespace run {

// Follows the pointer while the button is held over it: each frame it closes `Speed` × frame
// time of the way to the pointer (in the plane z = 0).
class PointerFollower final : public platform::Script {
public:
    float closingRate = 5;

    void fields(platform::Fields& f) override { f("Speed", closingRate); }
    void update() override;
    void onPointerEnter() override { pointerOver = true; }
    void onPointerExit() override;

private:
    bool pointerOver = false;
};

}  // namespace run
