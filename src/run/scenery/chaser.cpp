/*
 * Makes one object pursue another by a partial turn and then a step ahead.
 */
#include "run/scenery/chaser.h"

#include "platform/core/script_registry.h"

namespace run {

void Chaser::update() {
    platform::Transform& chaser = body->transform();
    const platform::Vec3 d = target->transform().position() - chaser.position();
    const float dt = time().deltaTime;
    // The turn eases off as the facing nears the target, since each frame covers a fraction of
    // what is left.
    chaser.setRotation(
        platform::Quat::slerp(chaser.rotation(), platform::Quat::lookRotation(d), turnRate * dt));
    chaser.translate(chaser.forward() * moveSpeed * dt, platform::Space::World);
}

}  // namespace run

DRIFT_SCRIPT_AS(run, Chaser, "Enemy");
