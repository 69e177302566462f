#pragma once
// Pages forward through the shop's characters: hides this page and its browse button, shows the
// next page and its own.
#include "platform/ui/button_script.h"

namespace shop {

class nextplayer final : public platform::ButtonScript {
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
