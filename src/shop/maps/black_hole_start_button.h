#pragma once
// The black hole's start button: opens the black-hole run level and records the black hole as
// the map. Its two locks go once the map is open. The back key shows `inter` and hides `start`.
#include "shop/maps/start_up_button.h"

namespace shop {

class BlackHoleStartButton final : public StartUpButton {
public:
    static constexpr int kMap = 2;

    platform::ObjectRef title, playButton;
    platform::ObjectRef lock, lockText;
    int map = 0;
    int openedByVideo = 0;

    void fields(platform::Fields& f) override {
        f("yourButton", yourButton);
        f("inter", title);
        f("start", playButton);
        f("locker", lock);
        f("locker2", lockText);
        f("gamemap", map);
        f("blackhole", openedByVideo);
    }
    void update() override;
    void TaskOnClick() override;

protected:
    void startUp() override;

private:
    int openedAtClick = 0;
};

}  // namespace shop
