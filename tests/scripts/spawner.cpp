/*
 * Turns a click into a row of template copies, noting each one right after it is made.
 */
#include "spawner.h"

#include "platform/core/script_registry.h"

namespace testkit {

void spawner::fields(platform::Fields& f) {
    f("prefab", prefab);
    f("at", at);
    f("count", count);
    f("journal", journal);
}

void spawner::onClick() {
    // Missing coordinates read as 0, so {5} means (5, 0, 0). From z = 1, three copies land at z 1,
    // 3 and 5.
    const platform::Vec3 base{at.size() > 0 ? at[0] : 0, at.size() > 1 ? at[1] : 0,
                              at.size() > 2 ? at[2] : 0};
    for (int i = 0; i < count; ++i) {
        const platform::ObjectRef copy =
            instantiate(prefab, base + platform::Vec3{0, 0, 2.0f * i}, {});
        note(engine(), journal,
             "spawner.copy:" + copy->name() + "=" + yesNo(static_cast<bool>(copy)));
    }
}

}  // namespace testkit

DRIFT_SCRIPT(testkit, spawner);
