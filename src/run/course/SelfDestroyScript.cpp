/*
 * Schedules its object's removal once, at start, with a delay of 3, so it needs no update.
 */
#include "run/course/SelfDestroyScript.h"

#include "platform/core/script_registry.h"

namespace run {
namespace {

constexpr float kLifetime = 3;

}  // namespace

void SelfDestroyScript::start() {
    destroy(object().ref(), kLifetime);
}

}  // namespace run

DRIFT_SCRIPT(run, SelfDestroyScript);
