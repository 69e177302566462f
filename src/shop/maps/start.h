#pragma once
// The menu's start button: opens the run level on the default map, and makes sure a character is
// chosen (the third one on a fresh install).
#include "shop/maps/start_handler.h"

namespace shop {

class start final : public StartHandlerAs {
public:
    static constexpr int kFirstCharacter = 3;
    static constexpr int kDefaultMap = 0;

    int selectplayer = 0;
    int gamemap = 0;

    void fields(platform::Fields& f) override {
        f("selectplayer", selectplayer);
        f("yourButton", yourButton);
        f("gamemap", gamemap);
    }
    void TaskOnClick() override;

protected:
    void startUp() override;
};

}  // namespace shop
