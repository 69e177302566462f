#pragma once
// Shows the one object of `models` (13, in character order: sheep first, robot last) that stands
// for the character in use, and hides the others, when its level starts: the shop opens on the
// page of the character in use, and the menu's stage shows that character.
#include <vector>

#include "platform/core/script.h"

namespace shop {

class InUseCharacterModel final : public platform::Script {
public:
    std::vector<platform::ObjectRef> models;

    void fields(platform::Fields& f) override { f("models", models); }
    void start() override;
};

}  // namespace shop
