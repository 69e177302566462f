#pragma once
// Wiring `language` to its eight groups, in "lang" order, as the menu level does.
#include <array>

#include "menu/language.h"
#include "platform/core/object.h"

namespace testing_support {

inline void wireLanguageGroups(menu::language& s, const std::array<platform::Object*, 8>& groups) {
    s.engl = groups[0]->ref();
    s.rus = groups[1]->ref();
    s.germany = groups[2]->ref();
    s.china = groups[3]->ref();
    s.french = groups[4]->ref();
    s.espanol = groups[5]->ref();
    s.japan = groups[6]->ref();
    s.italian = groups[7]->ref();
}

}  // namespace testing_support
