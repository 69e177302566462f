#include "state/run_purse.h"

#include <algorithm>
#include <limits>

#include "platform/prefs/prefs.h"
#include "state/keys.h"

namespace state {

namespace {

int addClamped(int money, std::int64_t due) {
    return static_cast<int>(std::min<std::int64_t>(static_cast<std::int64_t>(money) + due,
                                                   std::numeric_limits<int>::max()));
}

std::int64_t unpaid(const platform::Prefs& prefs) {
    const int coin = prefs.getInt(keys::coin, 0);
    const int paid = prefs.getInt(keys::coinpaid, 0);
    // A count that went down (a store edited by hand) pays nothing until it passes what was paid.
    return std::max<std::int64_t>(
        0, static_cast<std::int64_t>(coin) - static_cast<std::int64_t>(paid));
}

// Pays what is due; `always` writes "money" even when nothing is due, as a run end does.
int pay(platform::Prefs& prefs, std::int64_t extra, bool always) {
    const int coin = prefs.getInt(keys::coin, 0);
    const std::int64_t due = unpaid(prefs) + std::max<std::int64_t>(0, extra);
    if (due > 0 || always) prefs.setInt(keys::money, addClamped(prefs.getInt(keys::money, 0), due));
    prefs.setInt(keys::coinpaid, coin);
    return coin;
}

}  // namespace

int unpaidRunCoins(const platform::Prefs& prefs) {
    return static_cast<int>(std::min<std::int64_t>(unpaid(prefs), std::numeric_limits<int>::max()));
}

int payRunCoins(platform::Prefs& prefs, std::int64_t extra) {
    return pay(prefs, extra, true);
}

void closeRunPurse(platform::Prefs& prefs) {
    pay(prefs, 0, false);
    prefs.setInt(keys::coin, 0);
    prefs.setInt(keys::coinpaid, 0);
}

}  // namespace state
