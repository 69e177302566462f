/*
 * A click requests the removal, then tests the reference at once, so the entry shows whether the
 * target outlives the call.
 */
#include "destroyer.h"

#include "platform/core/script_registry.h"

namespace testkit {

void destroyer::fields(platform::Fields& f) {
    f("target", target);
    f("delay", delay);
    f("journal", journal);
}

void destroyer::onClick() {
    destroy(target, delay);
    note(engine(), journal, "destroyer.alive=" + yesNo(static_cast<bool>(target)));
}

}  // namespace testkit

DRIFT_SCRIPT(testkit, destroyer);
