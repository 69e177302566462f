/*
 * Reads one integer key at start, and again straight after writing it on a click, journaling both
 * results.
 */
#include "storeprobe.h"

#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"

namespace testkit {

void storeprobe::fields(platform::Fields& f) {
    f("key", key);
    f("value", value);
    f("journal", journal);
}

void storeprobe::start() {
    // A stored -1 looks the same here as a key never written.
    note(engine(), journal, "store.start=" + std::to_string(prefs().getInt(key, -1)));
}

void storeprobe::onClick() {
    prefs().setInt(key, value);
    note(engine(), journal, "store.read=" + std::to_string(prefs().getInt(key, -1)));
}

}  // namespace testkit

DRIFT_SCRIPT(testkit, storeprobe);
