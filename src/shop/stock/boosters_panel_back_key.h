#pragma once
// The back key hides the buy panel, also in the frame in which this script starts.
#include "platform/core/script.h"

namespace shop {

class BoostersPanelBackKey final : public platform::Script {
public:
    platform::ObjectRef panel, b1, b2, b3, b4, b5, b6, b7, b8, backButton;

    void fields(platform::Fields& f) override {
        f("but", panel);
        f("b1", b1);
        f("b2", b2);
        f("b3", b3);
        f("b4", b4);
        f("b5", b5);
        f("b6", b6);
        f("b7", b7);
        f("b8", b8);
        f("back", backButton);
    }
    void start() override { closeOnBack(); }
    void update() override { closeOnBack(); }

private:
    void closeOnBack();
};

}  // namespace shop
