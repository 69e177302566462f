/*
 * Switches the eight text groups to match the saved number, and tells other scripts which group is
 * active by asking the objects.
 */
#include "menu/language/language_groups.h"

#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "state/keys.h"

namespace menu {

void LanguageGroups::showChosen() {
    // Until the key is written, the field's own value decides, so a level can set its default.
    chosen = prefs().getInt(keys::lang, chosen);
    const auto all = groups();
    if (chosen < 0 || chosen >= static_cast<int>(all.size())) return;
    all[chosen]->setActive(true);
    for (int i = 0; i < static_cast<int>(all.size()); ++i)
        if (i != chosen) all[i]->setActive(false);
}

platform::Object* LanguageGroups::shownGroup() const {
    for (const auto* group : groups())
        if (group->activeSelf()) return group->get();
    return nullptr;
}

}  // namespace menu

DRIFT_SCRIPT_AS(menu, LanguageGroups, "language");
