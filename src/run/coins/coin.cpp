#include "run/coins/coin.h"

#include <array>
#include <string_view>

#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "run/coins/coin_grant.h"
#include "state/keys.h"
#include "state/tags.h"

namespace run {
namespace {

// What one touch pays, as the grants it makes in turn (each logs the count it reached); 0 is no
// grant.
struct Grants {
    int first = 0;
    int second = 0;
};

struct CoinValues {
    std::string_view tag;
    std::array<Grants, 2> usual;  // at doubler 0 and 1
    std::array<Grants, 2> rich;   // the same for the character who earns extra
    Grants richOtherDoubler;      // that character at a doubler no row knows
};

// By CoinKind. Character 11 is paid an ordinary coin twice: its own grant, then the usual one.
constexpr std::array<CoinValues, 2> kCoins{{
    {tags::coin, {{{1}, {2}}}, {{{1, 1}, {4, 2}}}, {}},
    {tags::coinx4, {{{3}, {6}}}, {{{6}, {12}}}, {6}},
}};

}  // namespace

template <CoinKind kind>
void Coin<kind>::onContact(platform::Object& other) {
    const CoinValues& values = kCoins[static_cast<std::size_t>(kind)];
    if (!other.compareTag(values.tag)) return;
    character = prefs().getInt(keys::selectplayer, character);
    doubler = prefs().getInt(keys::mult, doubler);
    const bool rich = character == kRichCharacter;
    Grants grants;
    if (doubler == 0 || doubler == 1)
        grants = (rich ? values.rich : values.usual)[static_cast<std::size_t>(doubler)];
    else if (rich)
        grants = values.richOtherDoubler;
    for (const int value : {grants.first, grants.second})
        if (value != 0) grantCoins(*this, pickupEffect, runCoins, value);
}

template class Coin<CoinKind::Plain>;
template class Coin<CoinKind::Bonus>;

}  // namespace run

DRIFT_SCRIPT_AS(run, PlainCoin, "coins");
DRIFT_SCRIPT_AS(run, BonusCoin, "coinsx4");
