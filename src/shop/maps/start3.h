#pragma once
// The black hole's start button: opens the black-hole run level and records the black hole as
// the map. Its two locks go once the map is open. The back key shows `inter` and hides `start`.
#include "shop/maps/start_handler.h"

namespace shop {

class start3 final : public StartHandlerAs {
public:
    static constexpr int kMap = 2;

    platform::ObjectRef inter, start;
    platform::ObjectRef locker, locker2;
    int gamemap = 0;
    int blackhole = 0;

    void fields(platform::Fields& f) override {
        f("yourButton", yourButton);
        f("inter", inter);
        f("start", start);
        f("locker", locker);
        f("locker2", locker2);
        f("gamemap", gamemap);
        f("blackhole", blackhole);
    }
    void update() override;
    void TaskOnClick() override;

protected:
    void startUp() override;

private:
    int blackholebuying = 0;
};

}  // namespace shop
