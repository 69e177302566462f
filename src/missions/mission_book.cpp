/*
 * Keeps three missions running and pays for finished ones, with all state in the store and none in
 * the object. Missions are numbered by draw: `mk::draws` is the next number to hand out, and a
 * slot holds the number of its mission. Call open() first, since it brings the keys to values the
 * other methods rely on. add() and reach() raise progress; at the target finish() pays the reward
 * and nextDraw() picks the slot's next mission.
 */
#include "missions/mission_book.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "platform/prefs/prefs.h"
#include "state/keys.h"

namespace missions {
namespace {

using Key = platform::Prefs::Key;
namespace mk = keys::mission;

const std::array<const Key*, kActive> kSlots{&mk::slot1, &mk::slot2, &mk::slot3};
const std::array<const Key*, kActive> kProgress{&mk::progress1, &mk::progress2, &mk::progress3};

// open() takes the absence of all these keys as a first start. A key left out here could make a
// damaged store look new and be refilled without a report.
const std::array<const Key*, 11> kAllKeys{
    &mk::draws,     &mk::slot1,    &mk::slot2, &mk::slot3,  &mk::progress1, &mk::progress2,
    &mk::progress3, &mk::finished, &mk::last,  &mk::earned, &mk::paid};

// A value the book wrote: a whole number from 0. Anything else (missing, a float, negative) is
// nullopt.
std::optional<int> counted(const platform::Prefs& prefs, const Key& key) {
    const auto v = prefs.find(key.name());
    if (!v || v->type != platform::PrefValue::Type::Int || v->i < 0) return std::nullopt;
    return v->i;
}

std::string shown(const platform::Prefs& prefs, const Key& key) {
    const auto v = prefs.find(key.name());
    if (!v) return "nothing";
    if (v->type == platform::PrefValue::Type::Int) return std::to_string(v->i);
    if (std::isnan(v->f)) return "NaN";
    return "the float " + std::to_string(v->f);
}

// Adds in long long and clamps to 0 and the largest int, so a full counter stays put: 2147483647
// plus 1 is still 2147483647.
int saturatedSum(int a, long long b) {
    return static_cast<int>(
        std::clamp<long long>(static_cast<long long>(a) + b, 0, std::numeric_limits<int>::max()));
}

}  // namespace

std::vector<std::string> MissionBook::open() {
    std::vector<std::string> repairs;
    const auto repaired = [&](const Key& key, const std::string& what) {
        repairs.push_back(std::string(key.name()) + " held " + shown(prefs_, key) + "; " + what);
    };
    const bool firstStart = std::none_of(kAllKeys.begin(), kAllKeys.end(), [&](const Key* k) {
        return prefs_.find(k->name()).has_value();
    });

    // The draw count first: the slots are checked against it.
    int draws = counted(prefs_, mk::draws).value_or(-1);
    // The count must lie above every draw in use. With the count missing and slots holding 4, 7
    // and 5, the highest is 7 and the count becomes 8; unreadable slots count as 0, and the result
    // is at least 3.
    if (draws < kActive) {
        int highest = kActive - 1;
        for (const Key* slot : kSlots)
            highest = std::max(highest, counted(prefs_, *slot).value_or(0));
        if (!firstStart) repaired(mk::draws, "counting the draws again from the missions shown");
        draws = highest + 1;
        prefs_.setInt(mk::draws, draws);
    }
    for (int s = 0; s < kActive; ++s) {
        const Key& slot = *kSlots[static_cast<std::size_t>(s)];
        const Key& progress = *kProgress[static_cast<std::size_t>(s)];
        auto draw = counted(prefs_, slot);
        bool taken = false;
        // Compares with earlier slots only, so of two slots holding the same draw the first keeps
        // its mission and the later one draws anew.
        for (int other = 0; other < s && draw; ++other)
            taken = taken || counted(prefs_, *kSlots[static_cast<std::size_t>(other)]) == draw;
        if (!draw || *draw >= draws || taken) {
            // A first start draws the pool's first three in order.
            const int fresh = firstStart ? s : nextDraw(s);
            if (!firstStart)
                repaired(slot, "drawing mission " + std::to_string(fresh) + " instead");
            prefs_.setInt(slot, fresh);
            prefs_.setInt(progress, 0);
            continue;
        }
        const auto done = counted(prefs_, progress);
        // Progress at or past the target cannot be left by add() or reach(), because they finish
        // the mission and reset the slot to 0.
        if (!done || *done >= missionOf(*draw).target) {
            repaired(progress, "the mission starts afresh");
            prefs_.setInt(progress, 0);
        }
    }
    if (!counted(prefs_, mk::finished)) {
        if (prefs_.find(mk::finished.name())) repaired(mk::finished, "counting from 0");
        prefs_.setInt(mk::finished, 0);
    }
    if (prefs_.find(mk::last.name()) && counted(prefs_, mk::last).value_or(draws) >= draws) {
        repaired(mk::last, "the last finished mission is forgotten");
        prefs_.setInt(mk::last, std::max(0, draws - 1));
    }
    // Money is never paid on a value that cannot be trusted: what was paid stands as earned.
    const auto earned = counted(prefs_, mk::earned);
    const auto paid = counted(prefs_, mk::paid);
    // `paid` wins when it can be read: earned 300 with paid 500 settles both at 500. With `paid`
    // unreadable and earned 300, both become 300, so the payment below moves nothing.
    if (!earned || !paid || *paid > *earned) {
        const int settled = paid.value_or(earned.value_or(0));
        if (!earned && prefs_.find(mk::earned.name())) repaired(mk::earned, "nothing more is paid");
        if (prefs_.find(mk::paid.name()) && (!paid || (earned && *paid > *earned)))
            repaired(mk::paid, "nothing more is paid");
        prefs_.setInt(mk::earned, settled);
        prefs_.setInt(mk::paid, settled);
    }
    // Pays any difference still open in the store, where a reward was recorded as earned but not
    // yet as paid.
    payEarned();
    return repairs;
}

// An out-of-range slot is clamped. A missing slot key reads as the slot's own number, the same
// draw a first start gives it.
Active MissionBook::active(int slot) const {
    const auto s = static_cast<std::size_t>(std::clamp(slot, 0, kActive - 1));
    Active a;
    a.mission = missionOf(prefs_.getInt(*kSlots[s], slot));
    a.progress = std::max(0, prefs_.getInt(*kProgress[s], 0));
    return a;
}

std::array<Active, kActive> MissionBook::allActive() const {
    return {active(0), active(1), active(2)};
}

// Takes the kinds that add up over time; the best-of-one-run kinds belong to reach(). An amount of
// 0 or less changes nothing, so callers may pass a plain difference. Surplus is not carried over:
// 95 of 100 plus 10 finishes the mission, and its successor starts at 0.
int MissionBook::add(Kind kind, int amount, int map) {
    if (amount <= 0 || bestOfOneRun(kind)) return 0;
    int finished = 0;
    for (int s = 0; s < kActive; ++s) {
        Active a = active(s);
        if (a.mission.entry->kind != kind || (kind == Kind::MapRuns && a.mission.entry->map != map))
            continue;
        a.progress = saturatedSum(a.progress, amount);
        if (a.progress >= a.mission.target)
            finished += finish(s, a);
        else
            prefs_.setInt(*kProgress[static_cast<std::size_t>(s)], a.progress);
    }
    return finished;
}

// Keeps the highest value instead of a sum: with 40 stored, 30 is ignored and 55 replaces it.
int MissionBook::reach(Kind kind, int value) {
    if (!bestOfOneRun(kind)) return 0;
    int finished = 0;
    for (int s = 0; s < kActive; ++s) {
        Active a = active(s);
        if (a.mission.entry->kind != kind || value <= a.progress) continue;
        a.progress = value;
        if (a.progress >= a.mission.target)
            finished += finish(s, a);
        else
            prefs_.setInt(*kProgress[static_cast<std::size_t>(s)], a.progress);
    }
    return finished;
}

int MissionBook::finishedInAll() const {
    return std::max(0, prefs_.getInt(mk::finished, 0));
}

int MissionBook::lastFinishedDraw() const {
    return counted(prefs_, mk::last).value_or(-1);
}

// The reward is booked and paid while the slot still holds the old mission. The return value of 1
// lets add() and reach() sum up what finished.
int MissionBook::finish(int slot, const Active& done) {
    prefs_.setInt(mk::earned, saturatedSum(prefs_.getInt(mk::earned, 0), done.mission.reward));
    payEarned();
    prefs_.setInt(mk::finished, saturatedSum(finishedInAll(), 1));
    prefs_.setInt(mk::last, done.mission.draw);
    const int next = nextDraw(slot);
    prefs_.setInt(*kSlots[static_cast<std::size_t>(slot)], next);
    prefs_.setInt(*kProgress[static_cast<std::size_t>(slot)], 0);
    return 1;
}

// The next draw in order, passing over an entry that asks the same as a mission still active in
// another slot (a second score mission beside the first would only finish with it).
int MissionBook::nextDraw(int replacing) {
    // The slot being replaced is left out, so its successor may ask the same kind of thing as the
    // mission just finished.
    std::vector<const PoolEntry*> others;
    for (int s = 0; s < kActive; ++s) {
        const auto d = counted(prefs_, *kSlots[static_cast<std::size_t>(s)]);
        if (s != replacing && d) others.push_back(missionOf(*d).entry);
    }
    int draw = std::max(prefs_.getInt(mk::draws, kActive), 0);
    const auto size = static_cast<int>(pool().size());
    // One try per pool entry bounds the search. If every try clashes, the draw after the last one
    // tried is taken, duplicate or not.
    for (int tries = 0; tries < size; ++tries, ++draw) {
        const PoolEntry& e = *missionOf(draw).entry;
        if (std::none_of(others.begin(), others.end(),
                         [&](const PoolEntry* o) { return o->kind == e.kind && o->map == e.map; }))
            break;
    }
    // Draws passed over are used up as well: from a count of 5, if 5 clashes and 6 does not, 6 is
    // returned and 7 stored.
    prefs_.setInt(mk::draws, saturatedSum(draw, 1));
    return draw;
}

// With earned 450, paid 300 and money 1000, money becomes 1150 and paid 450. A second call then
// finds nothing to pay.
void MissionBook::payEarned() {
    const int earned = prefs_.getInt(mk::earned, 0);
    const int paid = prefs_.getInt(mk::paid, 0);
    if (earned <= paid) return;
    prefs_.setInt(keys::money, saturatedSum(prefs_.getInt(keys::money, 0), earned - paid));
    prefs_.setInt(mk::paid, earned);
}

}  // namespace missions
