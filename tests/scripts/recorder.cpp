/*
 * Turns a script's callbacks into journal entries and running totals in the preferences, both
 * prefixed with the id. Totals are kept whatever `events` says; only journal entries are filtered
 * by it. The four pointer handlers share the event name "pointer" and keep no totals.
 */
#include "recorder.h"

#include "journal.h"
#include "platform/core/engine.h"
#include "platform/core/input.h"
#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"

namespace testkit {

void recorder::fields(platform::Fields& f) {
    f("id", id);
    f("journal", journal);
    f("events", events);
    f("updates", updates);
}

bool recorder::records(const std::string& event) const {
    // The added spaces make this a whole-word search: "click" is not found in a list that holds
    // only "clicks", and the first and last words still match.
    const std::string padded = " " + events + " ";
    return padded.find(" " + event + " ") != std::string::npos;
}

void recorder::record(const std::string& event, const std::string& entry) {
    if (records(event)) note(engine(), journal, id + "." + entry);
}

void recorder::count(const std::string& what) {
    const std::string key = id + "." + what;
    prefs().setInt(key, prefs().getInt(key, 0) + 1);
}

void recorder::awake() {
    record("awake", "awake");
}

void recorder::start() {
    count("starts");
    record("start", "start");
}

void recorder::update() {
    count("updates");
    // The count rises every frame, but with `updates` at 2 only the first two are journalled.
    if (updated_++ < updates) record("update", "update");
}

void recorder::onContact(platform::Object& other) {
    count("contacts");
    record("contact", "contact:" + other.name());
}

void recorder::onClick() {
    count("clicks");
    record("click", "click");
}

void recorder::onDrag() {
    const std::string key = id + ".dragX";
    // Sums signed movement, so a drag right and back left cancels out.
    prefs().setFloat(key, prefs().getFloat(key, 0) + input().axis("Mouse X"));
    record("drag", "drag");
}

void recorder::onPointerDown() {
    record("pointer", "down");
}
void recorder::onPointerUp() {
    record("pointer", "up");
}
void recorder::onPointerEnter() {
    record("pointer", "enter");
}
void recorder::onPointerExit() {
    record("pointer", "exit");
}

}  // namespace testkit

DRIFT_SCRIPT(testkit, recorder);
