#include "shop/characters/character_offer.h"

#include "shop/common/table_scripts.h"

namespace shop {
namespace {

// Under the name of each character's buy button in the table.
[[maybe_unused]] const bool kRegistered =
    registerForEachRow<CharacterOffer>(kCharacters, &Character::offerScript);

}  // namespace
}  // namespace shop
