#pragma once
// Opens the upgrades panel in place of the main menu buttons; the back key closes it (through
// the shield upgrade line of the panel).
#include "platform/ui/button_script.h"

namespace menu {

class upgrading final : public platform::ButtonScript {
public:
    platform::ObjectRef start0, shop0, miss0, upg0, sets, shopupg, magnupg, shieldupg, scooreupg,
        ads;

    void fields(platform::Fields& f) override {
        f("yourButton", yourButton);
        f("start0", start0);
        f("shop0", shop0);
        f("miss0", miss0);
        f("upg0", upg0);
        f("sets", sets);
        f("shopupg", shopupg);
        f("magnupg", magnupg);
        f("shieldupg", shieldupg);
        f("scooreupg", scooreupg);
        f("ads", ads);
    }
    void TaskOnClick() override;
};

}  // namespace menu
