/*
 * Spins an object a little each frame, scaled by frame time so the speed does not depend on the
 * frame rate. At 40 degrees per second a 0.02 s frame turns it 0.8 degrees, a full turn in 9
 * seconds.
 */
#include "shop/characters/turntable.h"

#include "platform/core/script_registry.h"

namespace shop {

void Turntable::update() {
    transform().rotate({0, 1, 0}, degreesPerSecond * static_cast<float>(time().deltaTime),
                       platform::Space::World);
}

}  // namespace shop

DRIFT_SCRIPT_AS(shop, Turntable, "turntable");
