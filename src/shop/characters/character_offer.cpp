#include "shop/characters/character_offer.h"

namespace shop {
namespace {

// Under the name of each character's buy button in the table.
[[maybe_unused]] const bool kRegistered =
    registerForEachCharacter<CharacterOffer>(&Character::offerScript);

}  // namespace
}  // namespace shop
