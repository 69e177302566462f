/*
 * Finds purchases by comparing the stored values of two successive frames, so the code that sells
 * things need not know about missions. read() takes a snapshot, update() passes the differences
 * from the last one to the book, and the new snapshot then becomes the baseline.
 */
#include "missions/mission_purchases.h"

#include <algorithm>

#include "missions/mission_book.h"
#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "state/keys.h"

namespace missions {
namespace {

using Key = platform::Prefs::Key;

const std::array<const Key*, 4> kUpgradeLevels{&keys::magn, &keys::turbo, &keys::shield,
                                               &keys::scorebooster};
constexpr int kTopLevel = 4;

// Levels outside 0 to 4 are clamped before they are compared: a stored 9 reads as 4, so a change
// from 4 to 9 counts as no upgrade.
int level(int stored) {
    return std::clamp(stored, 0, kTopLevel);
}

}  // namespace

void MissionPurchases::start() {
    for (const auto& line : MissionBook(prefs()).open()) log(line);
}

void MissionPurchases::read(std::array<int, kCharacters>& owned, std::array<int, kUpgrades>& levels,
                            int& stock) const {
    for (std::size_t i = 0; i < kCharacters; ++i) {
        // A character without a key reads as 0 and so can never count as bought.
        const auto* key = shop::kCharacters[i].key;
        owned[i] = key ? prefs().getInt(*key, 0) : 0;
    }
    for (std::size_t i = 0; i < kUpgrades; ++i)
        levels[i] = level(prefs().getInt(*kUpgradeLevels[i], 0));
    stock = std::max(0, prefs().getInt(keys::coinmult, 0)) +
            std::max(0, prefs().getInt(keys::rocket, 0));
}

void MissionPurchases::update() {
    std::array<int, kCharacters> owned{};
    std::array<int, kUpgrades> levels{};
    int stock = 0;
    read(owned, levels, stock);
    // The first update has nothing to compare with; without this check everything already owned
    // would count as bought.
    if (primed_) {
        MissionBook book(prefs());
        int bought = 0;
        for (std::size_t i = 0; i < kCharacters; ++i) bought += owned[i] == 1 && owned_[i] != 1;
        int raised = 0;
        // Each rise counts by its size, 1 to 3 as 2, and a fall in one upgrade does not cancel a
        // rise in another.
        for (std::size_t i = 0; i < kUpgrades; ++i) raised += std::max(0, levels[i] - levels_[i]);
        book.add(Kind::Character, bought);
        book.add(Kind::Upgrade, raised);
        book.add(Kind::Stock, stock - stock_);
    }
    owned_ = owned;
    levels_ = levels;
    stock_ = stock;
    primed_ = true;
}

}  // namespace missions

DRIFT_SCRIPT_AS(missions, MissionPurchases, "missionpurchases");
