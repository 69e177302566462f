/*
 * Gives the delay to destroy() in start(), so it needs no sequence or timer.
 */
#include "run/course/short_lifetime.h"

#include "platform/core/script_registry.h"

namespace run {
namespace {

constexpr float kLifetime = 3;

}  // namespace

void ShortLifetime::start() {
    destroy(object().ref(), kLifetime);
}

}  // namespace run

DRIFT_SCRIPT_AS(run, ShortLifetime, "SelfDestroyScript");
