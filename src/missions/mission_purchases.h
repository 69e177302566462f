#pragma once
// Counts what the player buys towards the missions, from the keys the buys write: a character's
// ownership key turning 1, an upgrade level rising, the coin doubler or rocket stock growing. It
// sits in the levels where things are bought (the menu and the shop), where a stock only grows
// by a purchase.
#include <array>

#include "platform/core/script.h"
#include "shop/characters/characters.h"

namespace missions {

class MissionPurchases final : public platform::Script {
public:
    void start() override;
    void update() override;

private:
    static constexpr std::size_t kCharacters = shop::kCharacters.size();  // the sheep's never 1
    static constexpr std::size_t kUpgrades = 4;

    void read(std::array<int, kCharacters>& owned, std::array<int, kUpgrades>& levels,
              int& stock) const;

    bool primed_ = false;
    std::array<int, kCharacters> owned_{};
    std::array<int, kUpgrades> levels_{};
    int stock_ = 0;
};

}  // namespace missions
