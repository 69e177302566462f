#include "shop/characters/character_page.h"

#include <memory>

#include "platform/core/script_registry.h"

namespace shop {
namespace {

// One registration per character page, under the name its level files place it by.
[[maybe_unused]] const bool kRegistered = [] {
    for (const Character& character : kCharacters)
        if (character.pageScript && character.key)
            platform::ScriptRegistry::instance().add(character.pageScript, [&character] {
                return std::make_unique<CharacterPage>(character);
            });
    return true;
}();

}  // namespace

void CharacterPage::show() {
    owned = prefs().getInt(key_, owned);
    showOwnership(owned, buyGroup, playButton);
}

}  // namespace shop
