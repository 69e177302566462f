#pragma once
// The page of the three-eyed one (character 7): its buy group until "threeeyes" is 1, then its play
// button.
#include "shop/characters/character_display.h"
#include "state/keys.h"

namespace shop {

class setactivethreeeyees final : public CharacterDisplay {
public:
    setactivethreeeyees() : CharacterDisplay(keys::threeeyes, "threeeyes") {}
};

}  // namespace shop
