#include "shop/characters/character_offer.h"

#include <memory>

#include "platform/core/script_registry.h"

namespace shop {
namespace {

// One registration per character that is sold, under the name its level files place it by.
[[maybe_unused]] const bool kRegistered = [] {
    for (const Character& character : kCharacters)
        if (character.offerScript && character.key)
            platform::ScriptRegistry::instance().add(character.offerScript, [&character] {
                return std::make_unique<CharacterOffer>(character);
            });
    return true;
}();

}  // namespace
}  // namespace shop
