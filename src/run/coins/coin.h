#pragma once
#include "platform/core/script.h"

namespace run {

enum class CoinKind { Plain, Bonus };

// A coin of the course, ordinary (`coins`) or bonus (`coinsx4`): one script, whose kind says
// which collector takes it (tag "coin" or "coinx4") and what it pays into "coin" by the doubler
// ("mult" 0 or 1) and the character in use (the table in coin.cpp): an ordinary coin 1 or 2,
// character 11 2 or 6; a bonus coin 3 or 6, character 11 6 or 12. A doubler no row knows pays
// nothing, and the coin stays, except that a bonus coin still pays character 11 its 6.
template <CoinKind kind>
class Coin final : public platform::Script {
public:
    platform::ObjectRef pickupEffect;

    void fields(platform::Fields& f) override { f("particle", pickupEffect); }
    void onContact(platform::Object& other) override;

private:
    int runCoins = 0;
    int character = 0;
    int doubler = 0;
};

using PlainCoin = Coin<CoinKind::Plain>;
using BonusCoin = Coin<CoinKind::Bonus>;
extern template class Coin<CoinKind::Plain>;
extern template class Coin<CoinKind::Bonus>;

}  // namespace run
