/*
 * Switches a level's list of models once at start, so that only the character in use is visible.
 */
#include "shop/characters/in_use_character_model.h"

#include <string>

#include "platform/core/script_registry.h"
#include "state/character.h"

namespace shop {

void InUseCharacterModel::start() {
    // A list of another length could pair a model with the wrong character, or be indexed past its
    // end.
    if (models.size() != static_cast<std::size_t>(state::kCharacters)) {
        log("models takes the " + std::to_string(state::kCharacters) + " characters, not " +
            std::to_string(models.size()) + ": nothing is switched");
        return;
    }
    // Character 1 is `models[0]`, hence the subtraction.
    const auto shown = static_cast<std::size_t>(state::characterInUse(prefs()) - 1);
    for (std::size_t i = 0; i < models.size(); ++i) models[i].setActive(i == shown);
}

}  // namespace shop

DRIFT_SCRIPT_AS(shop, InUseCharacterModel, "showinuse");
