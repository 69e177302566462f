/*
 * Waits inside a sequence begun in start(), so frames go on until the object is destroyed.
 */
#include "run/course/destroyaftertime.h"

#include "platform/core/script_registry.h"

namespace run {
namespace {

constexpr float kLifetime = 115;

}  // namespace

platform::Sequence destroyaftertime::dest() {
    co_await wait(kLifetime);
    destroy(object().ref());
}

}  // namespace run

DRIFT_SCRIPT(run, destroyaftertime);
