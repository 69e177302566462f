#pragma once
// The menu's start button: opens the run level on the default map, and makes sure a character is
// chosen (the third one on a fresh install).
#include "shop/maps/start_up_button.h"

namespace shop {

class StartRunButton final : public StartUpButton {
public:
    static constexpr int kFirstCharacter = 3;
    static constexpr int kDefaultMap = 0;

    int character = 0;
    int map = 0;

    void fields(platform::Fields& f) override {
        f("selectplayer", character);
        f("yourButton", yourButton);
        f("gamemap", map);
    }
    void TaskOnClick() override;

protected:
    void startUp() override;
};

}  // namespace shop
