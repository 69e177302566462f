#pragma once
// The missions a player is set, in the order they are drawn. Three are active at a time; when one
// is finished the next of the pool takes its place, and after the last the pool starts over with
// every target raised (see docs/missions.md). Each mission counts one kind of thing the game
// already tells: a key it writes, a contact, a run's end.
#include <cstdint>
#include <span>
#include <string>

namespace missions {

enum class Kind : std::uint8_t {
    Score,      // distance score in one run
    RunCoins,   // coins in one run
    Coins,      // coins in total
    Floors,     // floor blocks touched
    Runs,       // runs played (a run counts once, at its first crash)
    MapRuns,    // runs played on one map (`map` of the entry)
    Magnet,     // magnets taken
    Shield,     // shields taken
    Turbo,      // turbo flights taken
    Rocket,     // rockets launched
    Continue,   // runs continued after a video
    Phase,      // fast phases and enemy waves lived through to their end
    Character,  // characters bought
    Upgrade,    // upgrade levels bought
    Stock,      // coin doublers and rockets bought
    NoSteer,    // seconds of one run without touching the steering slider
};

// Kinds whose progress is the best of one run rather than a running total.
bool bestOfOneRun(Kind kind);

struct PoolEntry {
    Kind kind;
    int target;    // in the first pass through the pool
    int reward;    // money paid in the first pass
    int map = -1;  // MapRuns only: 0 classic, 1 lagoon, 2 black hole, 3 cyber
};

std::span<const PoolEntry> pool();

// A drawn mission: the entry it came from and what it asks in the pass of the pool it was drawn
// in. Every pass adds the target and the reward of the kind's largest first-pass mission, so a
// kind's next mission always asks more than its last and pays at least as much.
struct Mission {
    int draw = 0;  // the mission's place in the sequence of draws, from 0
    const PoolEntry* entry = nullptr;
    int target = 0;
    int reward = 0;
};

Mission missionOf(int draw);

// The text key of a mission's kind ("missions.kind.score"); kinds that may ask for one thing
// have a ".one" form as well.
std::string textKey(const PoolEntry& entry, bool one);

}  // namespace missions
