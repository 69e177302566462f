#include "shop/characters/character_page.h"

namespace shop {
namespace {

// Under the name of each character's page in the table.
[[maybe_unused]] const bool kRegistered =
    registerForEachCharacter<CharacterPage>(&Character::pageScript);

}  // namespace

void CharacterPage::show() {
    owned = prefs().getInt(key_, owned);
    showOwnership(owned, buyGroup, playButton);
}

}  // namespace shop
