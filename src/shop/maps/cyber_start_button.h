#pragma once
// The cyber map's start button: opens the cyber run level and records the cyber map, so a
// character's play button opens it too. Its two locks go once the map is open.
#include "shop/maps/start_up_button.h"

namespace shop {

class CyberStartButton final : public StartUpButton {
public:
    static constexpr int kMap = 3;

    platform::ObjectRef title, playButton;  // wired by the level, never switched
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
        f("cyber", openedByVideo);
    }
    void TaskOnClick() override;

protected:
    void startUp() override;

private:
    int openedAtClick = 0;
};

}  // namespace shop
