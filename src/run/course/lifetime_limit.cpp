/*
 * Suspends one sequence, begun in start(), for the whole lifetime and then destroys the script's
 * own object.
 */
#include "run/course/lifetime_limit.h"

#include "platform/core/script_registry.h"

namespace run {
namespace {

constexpr float kLifetime = 115;

}  // namespace

platform::Sequence LifetimeLimit::removeLater() {
    co_await wait(kLifetime);
    destroy(object().ref());
}

}  // namespace run

DRIFT_SCRIPT_AS(run, LifetimeLimit, "destroyaftertime");
