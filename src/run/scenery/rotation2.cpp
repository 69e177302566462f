/*
 * Spins its object about y in the direction of a stored value, read afresh so that a new drag
 * changes the spin at once.
 */
#include "run/scenery/rotation2.h"

#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "state/keys.h"

namespace run {
namespace {

constexpr float kDegreesPerSecond = 50;

}  // namespace

void rotation2::update() {
    b = prefs().getInt(keys::b, b);
    transform().rotate({0, time().deltaTime * static_cast<float>(b) * kDegreesPerSecond, 0});
}

}  // namespace run

DRIFT_SCRIPT(run, rotation2);
