#pragma once
// The play button of a character page: chooses the page's character, starts a run without coins
// and opens the run level of the map last recorded in "gamemap". A map number no run level has
// opens nothing.
#include "platform/ui/button_script.h"

namespace shop {

class PlayAsCharacterButton final : public platform::ButtonScript {
public:
    int character = 0;  // the page's character, set by the level
    int scene = 0, map = 0, runCoins = 0;

    void fields(platform::Fields& f) override {
        f("yourButton", yourButton);
        f("selectplayer", character);
        f("scene", scene);
        f("gamemap", map);
        f("coin", runCoins);
    }
    void TaskOnClick() override;
};

}  // namespace shop
