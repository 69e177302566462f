#pragma once
// The player's missions as the store keeps them ("mission.*" keys, docs/missions.md): the three
// active missions, how far each has come, and the reward money earned and paid. Every call reads
// the keys afresh, so the scripts of a level that share them always agree.
//
// A finished mission's reward reaches "money" once: "mission.earned" grows by the reward and
// "mission.paid" says how much of it is in "money" already; a payment moves the difference and
// writes both in the same frame, so no restart, continue or reload pays it twice.
#include <array>
#include <string>
#include <vector>

#include "missions/pool.h"

namespace platform {
class Prefs;
}

namespace missions {

inline constexpr int kActive = 3;

struct Active {
    Mission mission;
    int progress = 0;
};

class MissionBook {
public:
    explicit MissionBook(platform::Prefs& prefs) : prefs_(prefs) {}

    // Checks what the store holds and repairs it: a first start draws the first three missions
    // in silence; a value that is missing, of the wrong type, negative, NaN or out of range starts
    // its mission afresh, and each such repair is one line of the returned list.
    std::vector<std::string> open();

    Active active(int slot) const;  // slot 0 to 2
    std::array<Active, kActive> allActive() const;

    // Counts `amount` more of `kind` (for MapRuns, on map `map`) towards every active mission of
    // that kind, and `value` as the best of one run for the kinds counted that way. Finished
    // missions are paid and replaced; returns how many finished.
    int add(Kind kind, int amount, int map = -1);
    int reach(Kind kind, int value);

    int finishedInAll() const;
    int lastFinishedDraw() const;  // -1 before any

private:
    int finish(int slot, const Active& done);
    int nextDraw(int replacing);
    void payEarned();

    platform::Prefs& prefs_;
};

}  // namespace missions
