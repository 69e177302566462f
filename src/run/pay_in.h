#pragma once
// Paying a finished run into the purse, shared by the run-end scripts.
#include <cstdint>

namespace platform {
class Prefs;
}

namespace run {

// Adds the run's "coin" and `extra` to "money" (kept within range) and raises "maxcoin" to the
// run's coins when they reach it. `coin`, `money` and `maxcoin` are the calling script's caches.
void payIn(platform::Prefs& prefs, std::int64_t extra, int& coin, int& money, int& maxcoin);

}  // namespace run
