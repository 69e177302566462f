/*
 * Turns the stored character number into a visible model and a stored speed factor, both looked up
 * by the same row of `kCharacters`.
 */
#include "shop/characters/chosen_character_model.h"

#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "state/keys.h"

namespace shop {

void ChosenCharacterModel::fields(platform::Fields& f) {
    f("selectplayer", character);
    f("changespeed", speedFactor);
    // Slot i takes its field name from row i, so `models[7]` binds to "skelet".
    for (std::size_t i = 0; i < models.size(); ++i) f(kCharacters[i].model, models[i]);
}

void ChosenCharacterModel::start() {
    character = prefs().getInt(keys::selectplayer, character);
    if (character < 1 || character > static_cast<int>(models.size())) {
        models.front().setActive(true);
        return;
    }
    // Characters count from 1 and rows from 0: character 13 uses row 12, the robot, and stores
    // 1.25.
    const auto i = static_cast<std::size_t>(character - 1);
    models[i].setActive(true);
    speedFactor = kCharacters[i].speedFactor;
    prefs().setFloat(keys::changespeed, speedFactor);
}

}  // namespace shop

DRIFT_SCRIPT_AS(shop, ChosenCharacterModel, "shooseplayer");
