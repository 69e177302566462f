#include "shop/characters/character_page.h"

#include "shop/common/table_scripts.h"

namespace shop {
namespace {

// Under the name of each character's page in the table.
[[maybe_unused]] const bool kRegistered =
    registerForEachRow<CharacterPage>(kCharacters, &Character::pageScript);

}  // namespace

void CharacterPage::show() {
    owned = prefs().getInt(key_, owned);
    showOwnership(owned, buyGroup, playButton);
}

}  // namespace shop
