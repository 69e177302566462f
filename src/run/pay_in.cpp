/*
 * Pays a run's coins and an extra into the stored money, then updates the record; the caller's
 * caches serve as fallbacks for the reads and receive the results.
 */
#include "run/pay_in.h"

#include "platform/prefs/prefs.h"
#include "run/arithmetic.h"
#include "state/keys.h"

namespace run {

void payIn(platform::Prefs& prefs, std::int64_t extra, int& coin, int& money, int& maxcoin) {
    coin = prefs.getInt(keys::coin, coin);
    // `extra` is 64 bits wide, so this sum is too.
    money = addClamped(prefs.getInt(keys::money, money), extra + coin);
    prefs.setInt(keys::money, money);
    maxcoin = prefs.getInt(keys::maxcoin, maxcoin);
    if (coin >= maxcoin) {
        maxcoin = coin;
        prefs.setInt(keys::maxcoin, maxcoin);
    }
}

}  // namespace run
