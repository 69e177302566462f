/*
 * Works out a mission from its draw number alone, by arithmetic on a fixed table, so nothing is
 * remembered between draws. The remainder by the table's size picks the entry and the quotient is
 * the pass. Missions point into the table, which lasts as long as the program.
 */
#include "missions/pool.h"

#include <algorithm>
#include <array>
#include <limits>

namespace missions {
namespace {

using K = Kind;

// Kinds take turns so that the three active missions ask for different things; within a kind the
// targets rise down the list.
constexpr std::array<PoolEntry, 40> kPool{{
    {K::Score, 1000, 50},  {K::RunCoins, 15, 50},   {K::Runs, 3, 60},       {K::Floors, 40, 60},
    {K::Magnet, 1, 80},    {K::Character, 1, 150},  {K::Coins, 80, 80},     {K::NoSteer, 5, 60},
    {K::Score, 2500, 100}, {K::Shield, 1, 80},      {K::Upgrade, 1, 100},   {K::MapRuns, 3, 80, 0},
    {K::Turbo, 1, 100},    {K::RunCoins, 30, 100},  {K::Continue, 1, 120},  {K::Floors, 120, 120},
    {K::Phase, 1, 150},    {K::Stock, 1, 80},       {K::Score, 5000, 180},  {K::Rocket, 1, 120},
    {K::Coins, 250, 150},  {K::MapRuns, 2, 150, 1}, {K::NoSteer, 10, 120},  {K::Magnet, 3, 150},
    {K::Runs, 10, 150},    {K::Upgrade, 3, 250},    {K::RunCoins, 60, 200}, {K::Shield, 3, 150},
    {K::Score, 9000, 300}, {K::MapRuns, 2, 200, 2}, {K::Turbo, 3, 200},     {K::Floors, 300, 250},
    {K::Phase, 3, 300},    {K::MapRuns, 2, 250, 3}, {K::Coins, 600, 300},   {K::Character, 2, 400},
    {K::Stock, 3, 200},    {K::NoSteer, 20, 250},   {K::Rocket, 2, 200},    {K::Continue, 2, 250},
}};

// Indexed by the value of Kind, so the order here must follow the enum.
constexpr const char* kKindNames[] = {
    "score", "runcoins", "coins",    "floors", "runs",      "mapruns", "magnet", "shield",
    "turbo", "rocket",   "continue", "phase",  "character", "upgrade", "stock",  "nosteer",
};

// The first-pass entry of the same kind (and map) that asks the most: each later pass adds its
// target and its reward.
const PoolEntry& largestOfKind(const PoolEntry& entry) {
    // Comparing the map keeps each MapRuns map its own series; other kinds all have -1.
    const PoolEntry* largest = &entry;
    for (const PoolEntry& e : kPool)
        if (e.kind == entry.kind && e.map == entry.map && e.target > largest->target) largest = &e;
    return *largest;
}

int clampedInt(long long v) {
    return static_cast<int>(std::min<long long>(v, std::numeric_limits<int>::max()));
}

}  // namespace

bool bestOfOneRun(Kind kind) {
    // The same three kinds MissionTracker reports through reach; the others it counts go through
    // add.
    return kind == K::Score || kind == K::RunCoins || kind == K::NoSteer;
}

std::span<const PoolEntry> pool() {
    return kPool;
}

Mission missionOf(int draw) {
    draw = std::max(draw, 0);
    const auto size = static_cast<int>(kPool.size());
    const PoolEntry& entry = kPool[static_cast<std::size_t>(draw % size)];
    const long long pass = draw / size;
    // Draw 40 is entry 0 in pass 1: 1000 + 9000 gives a target of 10000, and 50 + 300 a reward of
    // 350.
    const PoolEntry& step = largestOfKind(entry);
    // The long long pass widens the product, so a late pass cannot overflow before clampedInt caps
    // it.
    const long long target = entry.target + pass * step.target;
    const long long reward = entry.reward + pass * step.reward;
    return {draw, &entry, clampedInt(target), clampedInt(reward)};
}

std::string textKey(const PoolEntry& entry, bool one) {
    std::string key = "missions.kind.";
    key += kKindNames[static_cast<std::size_t>(entry.kind)];
    // The map comes before ".one", as in "missions.kind.mapruns.1.one".
    if (entry.kind == K::MapRuns) key += "." + std::to_string(entry.map);
    if (one) key += ".one";
    return key;
}

}  // namespace missions
