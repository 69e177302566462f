#pragma once
// A character's page in the shop, on start and every frame: its buy group while the character's
// ownership key holds 0, its play button once it holds 1; any other value leaves the page as it
// is. It is registered under each page name of the character table (`setactiveplayer` for the
// smile, `setactvechost` for the chest, ...); its ownership field is named like the key.
#include "platform/core/script.h"
#include "shop/characters/characters.h"

namespace shop {

class CharacterPage final : public platform::Script {
public:
    explicit CharacterPage(const Character& character) : key_(*character.key) {}

    int owned = 0;  // the ownership field, named like the key
    platform::ObjectRef buyGroup, playButton;

    void fields(platform::Fields& f) override {
        f(key_.name(), owned);
        f("buy", buyGroup);
        f("play", playButton);
    }
    void start() override { show(); }
    void update() override { show(); }

private:
    void show();

    const platform::Prefs::Key& key_;
};

}  // namespace shop
