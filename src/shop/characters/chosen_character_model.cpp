#include "shop/characters/chosen_character_model.h"

#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "state/keys.h"

namespace shop {
namespace {

// The speed factor of characters 1 to 13.
constexpr std::array<float, ChosenCharacterModel::kCharacters> kSpeedFactors{
    0.9f, 1.2f, 1, 1.5f, 0.8f, 1.2f, 0.9f, 0.75f, 0.7f, 0.6f, 1, 0.75f, 1.25f};

}  // namespace

std::array<const platform::ObjectRef*, ChosenCharacterModel::kCharacters>
ChosenCharacterModel::models() const {
    return {&sheep,    &smile,   &helix, &rabbit, &bird,   &bear, &threeeyes,
            &skeleton, &penguin, &golem, &chest,  &casper, &robot};
}

void ChosenCharacterModel::start() {
    character = prefs().getInt(keys::selectplayer, character);
    if (character < 1 || character > kCharacters) {
        sheep.setActive(true);
        return;
    }
    const auto i = static_cast<std::size_t>(character - 1);
    models()[i]->setActive(true);
    speedFactor = kSpeedFactors[i];
    prefs().setFloat(keys::changespeed, speedFactor);
}

}  // namespace shop

DRIFT_SCRIPT_AS(shop, ChosenCharacterModel, "shooseplayer");
