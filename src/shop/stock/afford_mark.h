#pragma once
// Tells on a buy button whether its item can be bought now: while "money" is below `price`,
// `caption` ("Not enough money") shows and `cover`, a translucent panel over the button, dims it.
// The button keeps taking clicks, which then buy nothing, as a click always does without the
// money. It reads "money" every frame, so a purchase or a video reward shows by the next frame.
#include "platform/core/script.h"

namespace shop {

class AffordMark final : public platform::Script {
public:
    int price = 0;
    platform::ObjectRef caption, cover;

    void fields(platform::Fields& f) override {
        f("price", price);
        f("caption", caption);
        f("cover", cover);
    }
    void start() override { show(); }
    void update() override { show(); }

private:
    void show();
};

}  // namespace shop
