/*
 * Plays numbered steps as a coroutine paced by game time; both handlers test `begin`, so a value
 * other than "start" or "click" runs nothing.
 */
#include "sequencer.h"

#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"

namespace testkit {

void sequencer::fields(platform::Fields& f) {
    f("id", id);
    f("journal", journal);
    f("delay", delay);
    f("steps", steps);
    f("begin", begin);
}

void sequencer::start() {
    if (begin == "start") startSequence(ExampleCoroutine());
}

void sequencer::onClick() {
    if (begin == "click") startSequence(ExampleCoroutine());
}

void sequencer::step(int index) {
    note(engine(), journal, id + ".s" + std::to_string(index));
    prefs().setInt(id + ".steps", index + 1);
    prefs().setFloat(id + ".at", static_cast<float>(time().time));
}

// Step 0 comes before the first wait and ignores `steps`, so 0 still gives one step; 3 gives s0,
// s1 and s2 with two waits between.
platform::Sequence sequencer::ExampleCoroutine() {
    step(0);
    for (int i = 1; i < steps; ++i) {
        co_await wait(delay);
        step(i);
    }
}

}  // namespace testkit

DRIFT_SCRIPT(testkit, sequencer);
