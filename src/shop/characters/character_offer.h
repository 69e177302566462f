#pragma once
// A character's buy button on its shop page: buys the character of its row of the character table
// for good. It is registered under each offer name of the table (`buyperson` sells the smile,
// `buyghost` the chest, ...); its fields are named like the character's key.
#include "shop/characters/characters.h"
#include "shop/common/ownership_button.h"

namespace shop {

class CharacterOffer final : public OwnershipButton {
public:
    explicit CharacterOffer(const Character& character)
        : OwnershipButton(*character.key, character.price, character.afterBuy) {}
};

}  // namespace shop
