#pragma once
// "Watch best run": shows the best run kept (the Replays service) once there is one, and plays
// it on a click. The menu and the end screen carry it; `shown` is the button's own object (the
// script sits on a holder that stays active, so it can show the button again).
#include "platform/ui/button_script.h"

namespace menu {

class WatchBestRunButton final : public platform::ButtonScript {
public:
    platform::ObjectRef button;

    void fields(platform::Fields& f) override {
        f("yourButton", yourButton);
        f("shown", button);
    }
    void start() override;
    void update() override;
    void TaskOnClick() override;

private:
    void showIfKept();
};

}  // namespace menu
