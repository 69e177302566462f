#pragma once
// What the twelve character pages' display scripts share: on start and every frame the page
// shows its buy group while the character's ownership key is 0 and its play button once it is 1;
// any other value leaves the page as it is.
#include "platform/core/script.h"
#include "platform/prefs/prefs.h"

namespace shop {

class CharacterDisplay : public platform::Script {
public:
    int owned = 0;  // the ownership field, named like the key
    platform::ObjectRef buy, play;

    void fields(platform::Fields& f) final {
        f(field_, owned);
        f("buy", buy);
        f("play", play);
    }
    void start() final { show(); }
    void update() final { show(); }

protected:
    CharacterDisplay(const platform::Prefs::Key& key, const char* field)
        : key_(key), field_(field) {}

private:
    void show();

    const platform::Prefs::Key& key_;
    const char* field_;
};

}  // namespace shop
