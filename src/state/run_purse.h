#pragma once
// The coins of a run reach "money" exactly once. "coin" counts the run's coins (the HUD shows it,
// a continued run keeps counting); "coinpaid" says how many of them are in "money" already. A run
// end pays the difference, and whatever begins a new run or leaves one first pays what is still
// unpaid and then starts the count again, so no path pays a coin twice or drops one.
#include <cstdint>

namespace platform {
class Prefs;
}

namespace state {

// Pays the run's unpaid coins and `extra` (neither below 0) into "money", kept within range, and
// marks the run's coins as paid. Returns the run's coin count.
int payRunCoins(platform::Prefs& prefs, std::int64_t extra = 0);

// The run's coins not in "money" yet: what the next payment pays of them.
int unpaidRunCoins(const platform::Prefs& prefs);

// Pays what is unpaid, then writes "coin" 0 and "coinpaid" 0: the next coin starts a new run.
void closeRunPurse(platform::Prefs& prefs);

}  // namespace state
