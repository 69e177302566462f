/*
 * Steers one object after another, turning first and then stepping.
 */
#include "run/scenery/Enemy.h"

#include "platform/core/script_registry.h"

namespace run {

void Enemy::update() {
    platform::Transform& chaser = enemy->transform();
    const platform::Vec3 d = player->transform().position() - chaser.position();
    const float dt = time().deltaTime;
    // With rotation_speed 2, a 0.1 s frame covers a fifth of the remaining turn.
    chaser.setRotation(platform::Quat::slerp(chaser.rotation(), platform::Quat::lookRotation(d),
                                             rotation_speed * dt));
    // Reads forward() after the turn, so the step follows the new facing.
    chaser.translate(chaser.forward() * move_speed * dt, platform::Space::World);
}

}  // namespace run

DRIFT_SCRIPT(run, Enemy);
