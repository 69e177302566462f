#pragma once
// The cyber map's start button: opens the cyber run level and records the cyber map, so a
// character's play button opens it too. Its two locks go once the map is open.
#include "shop/maps/start_handler.h"

namespace shop {

class start4 final : public StartHandlerAs {
public:
    static constexpr int kMap = 3;

    platform::ObjectRef inter, start;  // wired by the level, never switched
    platform::ObjectRef locker, locker2;
    int gamemap = 0;
    int cyber = 0;

    void fields(platform::Fields& f) override {
        f("yourButton", yourButton);
        f("inter", inter);
        f("start", start);
        f("locker", locker);
        f("locker2", locker2);
        f("gamemap", gamemap);
        f("cyber", cyber);
    }
    void TaskOnClick() override;

protected:
    void startUp() override;

private:
    int cyberbuying = 0;
};

}  // namespace shop
