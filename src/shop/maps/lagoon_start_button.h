#pragma once
// The lagoon's start button: opens the lagoon run level and records the lagoon as the map, so a
// character's play button opens it too. The back key leads back to the menu.
#include "platform/ui/button_script.h"

namespace shop {

class LagoonStartButton final : public platform::ButtonScript {
public:
    static constexpr int kLagoon = 1;

    int map = 0;

    void fields(platform::Fields& f) override {
        f("yourButton", yourButton);
        f("gamemap", map);
    }
    void update() override;
    void TaskOnClick() override;
};

}  // namespace shop
