#pragma once
// Wiring `language` to its eight groups, in "lang" order, as the menu level does.
#include <array>

#include "menu/language/language_groups.h"
#include "platform/core/object.h"
#include "support/wiring.h"

namespace testing_support {

inline void wireLanguageGroups(menu::LanguageGroups& s,
                               const std::array<platform::Object*, 8>& groups) {
    wire(s, {{"engl", *groups[0]},
             {"rus", *groups[1]},
             {"germany", *groups[2]},
             {"china", *groups[3]},
             {"french", *groups[4]},
             {"espanol", *groups[5]},
             {"japan", *groups[6]},
             {"italian", *groups[7]}});
}

}  // namespace testing_support
