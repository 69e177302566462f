#pragma once
// Turns its object about the world's up axis at `degreesPerSecond` of game time: a character on
// its pedestal in the shop.
#include "platform/core/script.h"

namespace shop {

class Turntable final : public platform::Script {
public:
    float degreesPerSecond = 40;

    void fields(platform::Fields& f) override { f("degreesPerSecond", degreesPerSecond); }
    void update() override;
};

}  // namespace shop
