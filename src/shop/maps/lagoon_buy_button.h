#pragma once
// Buys the lagoon map for 200, for good ("lagoonset" 1): every frame the page shows its buy group
// until "lagoonset" is 1, then the lagoon's start button. With too little money a click shows the
// not-enough-money indicator and writes nothing.
#include "shop/common/ownership_button.h"
#include "state/keys.h"

namespace shop {

class LagoonBuyButton final : public OwnershipButton {
public:
    static constexpr int kPrice = 200;

    LagoonBuyButton() : OwnershipButton(keys::lagoonset, kPrice, AfterBuy::RemoveIndicator) {}
    void update() override;
};

}  // namespace shop
