#pragma once
// Tells on an upgrade line whether the next level can be bought now. The line's price labels (of
// levels 1 to 4) show the prices the click charges; while the money is below the next level's
// price, that price turns to the `warning` colour, `caption` ("not enough money") shows and
// `cover` dims the upgrade button. The button keeps taking clicks, which then buy nothing, as a
// click always does without the money. At the top level the line's own top-level label stands
// and nothing warns. It follows the stored money and level every frame, so a purchase or a video
// reward shows by the end of the frame that sees it.
#include <vector>

#include "platform/core/script.h"
#include "shop/upgrades/upgrade_line.h"

namespace shop {

class UpgradePriceMark final : public platform::Script {
public:
    platform::ScriptRef<UpgradeLine> line;
    std::vector<platform::ObjectRef> prices;
    platform::ObjectRef caption, cover;
    static constexpr platform::Color kSoftRed{1.0f, 0.45f, 0.35f, 1.0f};
    std::vector<float> warning{kSoftRed.r, kSoftRed.g, kSoftRed.b};  // RGB or RGBA, each 0 to 1

    void fields(platform::Fields& f) override;
    void start() override;
    void update() override { show(); }

private:
    void show();
    platform::Label* priceLabel(std::size_t index) const;

    std::vector<platform::Color> ownColours_;  // each price label's colour as the level set it
    platform::Color warningColour_{};
};

}  // namespace shop
