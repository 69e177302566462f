/*
 * Journals each phase as it is reached. The first update requests the victim's removal before it
 * begins the sequence, so the later entries test a reference whose removal is already pending.
 */
#include "phaseprobe.h"

#include "platform/core/script_registry.h"

namespace testkit {

void phaseprobe::fields(platform::Fields& f) {
    f("victim", victim);
    f("journal", journal);
}

void phaseprobe::record(const std::string& entry) {
    note(engine(), journal, "phase." + entry);
}

void phaseprobe::start() {
    record("start");
}

void phaseprobe::update() {
    // Later updates do nothing, so the removal and the sequence happen once.
    if (updated_) return;
    updated_ = true;
    record("update");
    destroy(victim);
    startSequence(ExampleCoroutine());
}

platform::Sequence phaseprobe::ExampleCoroutine() {
    record("seq0");
    co_await wait(0);
    record("seq1:victim=" + yesNo(static_cast<bool>(victim)));
}

void phaseprobe::onContact(platform::Object& other) {
    record("contact:" + other.name() + ":victim=" + yesNo(static_cast<bool>(victim)));
}

}  // namespace testkit

DRIFT_SCRIPT(testkit, phaseprobe);
