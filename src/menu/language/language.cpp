/*
 * Turns the saved language number into one active group among eight; shownGroup reads the result
 * back from the objects themselves, not from `lang`.
 */
#include "menu/language/language.h"

#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "state/keys.h"

namespace menu {

void language::showChosen() {
    lang = prefs().getInt(keys::lang, lang);
    const auto all = groups();
    if (lang < 0 || lang >= static_cast<int>(all.size())) return;
    // The chosen group goes on before the others go off, so there is no moment without one.
    all[lang]->setActive(true);
    for (int i = 0; i < static_cast<int>(all.size()); ++i)
        if (i != lang) all[i]->setActive(false);
}

platform::Object* language::shownGroup() const {
    for (const auto* group : groups())
        if (group->activeSelf()) return group->get();
    return nullptr;
}

}  // namespace menu

DRIFT_SCRIPT(menu, language);
