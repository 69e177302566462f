#pragma once
#include "platform/core/script.h"

namespace run {

// A chaser: every frame turns `enemy` smoothly toward `player` (world up kept up), by the
// fraction `rotation_speed` x frame time, and moves it along the way it now faces,
// `move_speed` units a game second.
class Enemy final : public platform::Script {
public:
    platform::ObjectRef player;
    float move_speed = 0;
    float rotation_speed = 0;
    platform::ObjectRef enemy;

    void fields(platform::Fields& f) override {
        f("player", player);
        f("move_speed", move_speed);
        f("rotation_speed", rotation_speed);
        f("enemy", enemy);
    }
    void update() override;
};

}  // namespace run
