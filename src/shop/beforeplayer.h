#pragma once
// Pages back: wired to the same four objects as the forward button, it undoes its click.
#include "platform/ui/button_script.h"

namespace shop {

class beforeplayer final : public platform::ButtonScript {
public:
    platform::ObjectRef thisplayer, next, butt, butt2;

    void fields(platform::Fields& f) override {
        f("yourButton", yourButton);
        f("thisplayer", thisplayer);
        f("next", next);
        f("butt", butt);
        f("butt2", butt2);
    }
    void TaskOnClick() override;
};

}  // namespace shop
