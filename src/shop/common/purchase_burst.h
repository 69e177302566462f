#pragma once
// A purchase's moment: whenever "money" falls (in the menu and the shop only a purchase takes
// money), `burst` (a round UI panel with the purchase sound, which plays as it appears) shows
// where the player tapped, grows from `startSize` to `endSize` canvas pixels and fades out over
// `seconds` of real time.
#include "platform/core/script.h"

namespace shop {

class PurchaseBurst final : public platform::Script {
public:
    platform::ObjectRef burst;
    float seconds = 0.5f;
    float startSize = 40, endSize = 200;

    void fields(platform::Fields& f) override;
    void start() override;
    void update() override;

private:
    void begin();
    void animate(float share);

    int money_ = 0;
    bool showing_ = false;
    double startedAt_ = 0;
    platform::Vec2 at_{0.5f, 0.5f};  // where it shows, as fractions of the screen
};

}  // namespace shop
