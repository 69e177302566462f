/*
 * A click makes one or two load requests, then reads the level index in the same handler. Any
 * negative `then` skips the second request.
 */
#include "loader.h"

#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"

namespace testkit {

void loader::fields(platform::Fields& f) {
    f("first", first);
    f("then", then);
    f("journal", journal);
}

void loader::onClick() {
    loadLevel(first);
    if (then >= 0) loadLevel(then);
    prefs().setInt("loader.after", levelIndex());
    note(engine(), journal, "loader.asked");
}

}  // namespace testkit

DRIFT_SCRIPT(testkit, loader);
