/*
 * The target reference is tested straight after the destroy call in the same click, before the
 * frame can end.
 */
#include "destroyprobe.h"

#include "platform/core/script_registry.h"

namespace testkit {

void destroyprobe::fields(platform::Fields& f) {
    f("target", target);
    f("delay", delay);
    f("journal", journal);
}

void destroyprobe::onClick() {
    destroy(target, delay);
    note(engine(), journal, "destroyprobe.alive=" + yesNo(static_cast<bool>(target)));
}

}  // namespace testkit

DRIFT_SCRIPT(testkit, destroyprobe);
