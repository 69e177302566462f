#pragma once
// In a run level: shows the chosen character's model ("selectplayer" 1 to 13) when the level
// starts and stores the character's speed factor in "changespeed". The level holds all thirteen
// models hidden, one field each, named as in the character table. An index no character has shows
// the first character, the sheep, and writes nothing, so a run never goes on with an invisible
// runner.
#include <array>

#include "platform/core/script.h"
#include "shop/characters/characters.h"

namespace shop {

class ChosenCharacterModel final : public platform::Script {
public:
    int character = 0;
    float speedFactor = 0;
    std::array<platform::ObjectRef, kCharacters.size()> models;  // in character order

    void fields(platform::Fields& f) override;
    void start() override;
};

}  // namespace shop
