#pragma once
// The play button of a character page: chooses the page's character, starts a run without coins
// and opens the run level of the map last recorded in "gamemap". A map number no run level has
// opens nothing.
#include "platform/ui/button_script.h"

namespace shop {

class start1 final : public platform::ButtonScript {
public:
    int selectplayer = 0;  // the page's character, set by the level
    int scene = 0, gamemap = 0, coin = 0;

    void fields(platform::Fields& f) override {
        f("yourButton", yourButton);
        f("selectplayer", selectplayer);
        f("scene", scene);
        f("gamemap", gamemap);
        f("coin", coin);
    }
    void TaskOnClick() override;
};

}  // namespace shop
