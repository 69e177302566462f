#pragma once
// What the four upgrade lines of the menu's upgrades panel share. A line has a level from 0 to 4
// in its key; a click buys the next level for its price, one level per click however much money
// there is. Every frame the line shows its level: marks m200 to m500 appear and t100 to t500 (the
// price labels and, at the top, the upgrade button) go as the level rises; nothing is switched
// back, and a level outside 0 to 4 switches nothing and cannot be bought on.
#include <array>
#include <optional>

#include "platform/prefs/prefs.h"
#include "platform/ui/button_script.h"

namespace shop {

class UpgradeLine : public platform::ButtonScript {
public:
    static constexpr int kTopLevel = 4;
    using Prices = std::array<int, kTopLevel>;  // of levels 1 to 4

    platform::ObjectRef row, upgradeButton;
    platform::ObjectRef mark1, mark2, mark3, mark4, mark5;
    platform::ObjectRef price1, price2, price3, price4, hiddenAtTop;
    int money = 0;
    int level = 0;  // the level field, named like the key

    void fields(platform::Fields& f) override;
    void update() override { showLevel(); }
    void TaskOnClick() final;

    // What a click would meet now: the stored level and money (the fields where a key was never
    // written) and the price of the next level, none at the top or for a level outside 0 to 4.
    struct Offer {
        int level = 0;
        int money = 0;
        std::optional<int> price;
    };
    Offer offer() const;
    int priceOf(int toLevel) const { return prices_.at(static_cast<std::size_t>(toLevel - 1)); }

protected:
    UpgradeLine(const platform::Prefs::Key& key, const char* field, Prices prices)
        : key_(key), field_(field), prices_(prices) {}

private:
    void showLevel();

    const platform::Prefs::Key& key_;
    const char* field_;
    Prices prices_;
};

}  // namespace shop
