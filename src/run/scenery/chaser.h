#pragma once
#include "platform/core/script.h"

namespace run {

// A chaser: every frame turns `enemy` smoothly toward `player` (world up kept up), by the
// fraction `rotation_speed` x frame time, and moves it along the way it now faces,
// `move_speed` units a game second.
class Chaser final : public platform::Script {
public:
    platform::ObjectRef target;
    float moveSpeed = 0;
    float turnRate = 0;
    platform::ObjectRef body;

    void fields(platform::Fields& f) override {
        f("player", target);
        f("move_speed", moveSpeed);
        f("rotation_speed", turnRate);
        f("enemy", body);
    }
    void update() override;
};

}  // namespace run
