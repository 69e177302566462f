/*
 * Looks the journal up by name on every call. A missing object, one without UI and one whose UI is
 * no label all send the entry to the log.
 */
#include "journal.h"

#include "platform/base/log.h"
#include "platform/core/engine.h"
#include "platform/core/ui_element.h"

namespace testkit {

void note(platform::Engine& engine, const std::string& journal, std::string_view entry) {
    platform::Object* o = engine.findByName(journal);
    platform::Label* label = o && o->ui() ? o->ui()->as<platform::Label>() : nullptr;
    if (!label) {
        platform::Log::write("testkit",
                             "no journal label " + journal + " for " + std::string(entry));
        return;
    }
    // No separator goes before the first entry.
    if (!label->text.empty()) label->text += ' ';
    label->text += entry;
}

std::string yesNo(bool b) {
    return b ? "yes" : "no";
}

}  // namespace testkit
