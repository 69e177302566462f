// The missions as the store keeps them: the pool and its growing targets, a finished mission paid
// once and replaced, and stored values that cannot be right starting their mission afresh.
#include "missions/mission_book.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <set>

#include "missions/pool.h"
#include "platform/prefs/memory_prefs_store.h"
#include "platform/prefs/prefs.h"
#include "state/keys.h"

namespace {

using missions::Kind;
using missions::MissionBook;
namespace mk = keys::mission;

// The first draw of the pool whose entry is of `kind` (and `map`).
int drawOf(Kind kind, int map = -1) {
    // In the first round through the pool a draw's number is its index there, so the index can be
    // stored in a slot as a draw. A map of -1 matches the entries that are not tied to a map.
    const auto pool = missions::pool();
    for (std::size_t i = 0; i < pool.size(); ++i)
        if (pool[i].kind == kind && pool[i].map == map) return static_cast<int>(i);
    ADD_FAILURE() << "no mission of that kind in the pool";
    return 0;
}

// Three missions stored as a game that has played a while would hold them.
void store(platform::Prefs& prefs, std::array<int, 3> draws, std::array<int, 3> progress) {
    // Both lists are in slot order, so the same index gives a slot's draw and its progress.
    const std::array<const platform::Prefs::Key*, 3> slots{&mk::slot1, &mk::slot2, &mk::slot3};
    const std::array<const platform::Prefs::Key*, 3> done{&mk::progress1, &mk::progress2,
                                                          &mk::progress3};
    // With 40 draws made, a slot may hold any draw from 0 to 39 and the next mission handed out is
    // number 40. The tests rely on both.
    prefs.setInt(mk::draws, 40);
    for (std::size_t i = 0; i < 3; ++i) {
        prefs.setInt(*slots[i], draws[i]);
        prefs.setInt(*done[i], progress[i]);
    }
    prefs.setInt(mk::finished, 0);
    prefs.setInt(mk::earned, 0);
    // Earned equals paid, so opening the book owes nothing. Together with the lines above, every
    // value the book keeps is present, and open() has nothing to repair.
    prefs.setInt(mk::paid, 0);
}

TEST(MissionPoolTest, HoldsEveryKindAndEachKindAsksMoreThanItsLast) {
    const auto pool = missions::pool();
    ASSERT_GE(pool.size(), 24u);
    std::set<Kind> kinds;
    for (const auto& e : pool) kinds.insert(e.kind);
    EXPECT_EQ(kinds.size(), 16u);
    // Kept by kind and map, since the run missions of different maps grow separately.
    std::map<std::pair<Kind, int>, int> last;
    std::map<std::pair<Kind, int>, int> lastReward;
    // Three rounds through the pool compare entries of one kind within a round and also across the
    // step from one round to the next, where the same entry comes back with a larger target.
    for (int draw = 0; draw < static_cast<int>(pool.size()) * 3; ++draw) {
        const auto m = missions::missionOf(draw);
        const std::pair<Kind, int> kind{m.entry->kind, m.entry->map};
        if (last.count(kind)) {
            // The target has to rise strictly, while the reward may stay level but not fall.
            EXPECT_GT(m.target, last[kind]) << "draw " << draw;
            EXPECT_GE(m.reward, lastReward[kind]) << "draw " << draw;
        }
        last[kind] = m.target;
        lastReward[kind] = m.reward;
    }
}

TEST(MissionBookTest, AFirstStartDrawsThePoolsFirstThreeInSilence) {
    platform::Prefs prefs;
    MissionBook book(prefs);
    // open() returns a line for each value it repairs. A store with no mission values at all is a
    // first start and not damage, so it reports nothing.
    EXPECT_TRUE(book.open().empty());
    EXPECT_EQ(book.active(0).mission.draw, 0);
    EXPECT_EQ(book.active(1).mission.draw, 1);
    EXPECT_EQ(book.active(2).mission.draw, 2);
    EXPECT_EQ(prefs.getInt(mk::draws, -1), 3);
    // The fallback of -1 shows that the key was not even written, which a payment of 0 would have
    // done.
    EXPECT_EQ(prefs.getInt(keys::money, -1), -1) << "a first start pays nothing";
    EXPECT_TRUE(book.open().empty());
}

struct Finishing {
    const char* name;
    Kind kind;
    int map;
    // Chooses the way of counting: true for kinds that take a single run's value through reach(),
    // false for those that sum up through add().
    bool bestOfOneRun;
};

// Every kind finishes at its target, pays its reward once into "money" and hands its slot to the
// next draw; one short of the target it only moves on.
TEST(MissionBookTest, EachKindFinishesAtItsTargetAndPaysOnce) {
    const Finishing cases[] = {
        {"score", Kind::Score, -1, true},         {"run coins", Kind::RunCoins, -1, true},
        {"coins", Kind::Coins, -1, false},        {"floors", Kind::Floors, -1, false},
        {"runs", Kind::Runs, -1, false},          {"classic runs", Kind::MapRuns, 0, false},
        {"lagoon runs", Kind::MapRuns, 1, false}, {"black hole runs", Kind::MapRuns, 2, false},
        {"cyber runs", Kind::MapRuns, 3, false},  {"magnets", Kind::Magnet, -1, false},
        {"shields", Kind::Shield, -1, false},     {"turbos", Kind::Turbo, -1, false},
        {"rockets", Kind::Rocket, -1, false},     {"continues", Kind::Continue, -1, false},
        {"phases", Kind::Phase, -1, false},       {"characters", Kind::Character, -1, false},
        {"upgrades", Kind::Upgrade, -1, false},   {"stocks", Kind::Stock, -1, false},
        {"no steering", Kind::NoSteer, -1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::Prefs prefs;
        const int draw = drawOf(c.kind, c.map);
        // The other slots hold kinds no case here counts at the same time.
        const int other1 = draw == 2 ? 3 : 2, other2 = draw == 5 ? 6 : 5;
        store(prefs, {draw, other1, other2}, {0, 0, 0});
        // Starting from 7 shows that the reward is added to the money and does not replace it.
        prefs.setInt(keys::money, 7);
        MissionBook book(prefs);
        ASSERT_TRUE(book.open().empty());
        const auto m = missions::missionOf(draw);
        // reach() takes the value a run has come to, add() takes an increase. For a target of 5,
        // add() gets 4 and then 1, while reach() gets 4 and then 5. Both return how many missions
        // were finished by the call.
        const auto count = [&](int n) {
            return c.bestOfOneRun ? book.reach(c.kind, n) : book.add(c.kind, n, c.map);
        };
        EXPECT_EQ(count(m.target - 1), 0);
        EXPECT_EQ(book.active(0).progress, m.target - 1);
        EXPECT_EQ(prefs.getInt(keys::money, 0), 7);
        // The wrong way of counting and another map do not move it.
        EXPECT_EQ(c.bestOfOneRun ? book.add(c.kind, m.target) : book.reach(c.kind, m.target), 0);
        if (c.kind == Kind::MapRuns) {
            // The next map, wrapping round from 3 to 0, so that the map named is always a real
            // one.
            EXPECT_EQ(book.add(c.kind, m.target, (c.map + 1) % 4), 0);
        }
        EXPECT_EQ(count(c.bestOfOneRun ? m.target : 1), 1);
        EXPECT_EQ(prefs.getInt(keys::money, 0), 7 + m.reward);
        EXPECT_EQ(book.finishedInAll(), 1);
        EXPECT_EQ(book.lastFinishedDraw(), draw);
        EXPECT_NE(book.active(0).mission.draw, draw);
        EXPECT_GE(book.active(0).mission.draw, 40) << "the replacement is the next draw";
        EXPECT_EQ(book.active(0).progress, 0);
        // Opening again is where a reward still marked as unpaid would be paid a second time.
        EXPECT_TRUE(book.open().empty());
        EXPECT_EQ(prefs.getInt(keys::money, 0), 7 + m.reward) << "paid once";
    }
}

// The game closed and opened again (the store saved and read back): nothing is paid again, and an
// earned reward the store holds unpaid (a value edited in) is paid once at the next opening.
TEST(MissionBookTest, ARewardIsPaidOnceAcrossAReload) {
    // The contents are shared and outlive each Prefs, so every block below acts as one session of
    // the game on the same saved data.
    auto contents = std::make_shared<platform::MemoryPrefsStore::Contents>();
    int reward = 0;
    {
        platform::Prefs prefs;
        prefs.attach(std::make_unique<platform::MemoryPrefsStore>(contents));
        store(prefs, {drawOf(Kind::Floors), 1, 2}, {0, 0, 0});
        prefs.setInt(keys::money, 100);
        MissionBook book(prefs);
        book.open();
        reward = missions::missionOf(drawOf(Kind::Floors)).reward;
        book.add(Kind::Floors, missions::missionOf(drawOf(Kind::Floors)).target);
        // Saves the changes to the shared contents before this session's Prefs goes away.
        prefs.tick();
    }
    {
        platform::Prefs prefs;
        prefs.attach(std::make_unique<platform::MemoryPrefsStore>(contents));
        MissionBook book(prefs);
        EXPECT_TRUE(book.open().empty());
        EXPECT_EQ(prefs.getInt(keys::money, 0), 100 + reward);
        // Raises the earnings 30 above what has been paid. The book pays the difference between
        // the two, so exactly 30 is due at the next opening.
        prefs.setInt(mk::earned, prefs.getInt(mk::earned, 0) + 30);
        prefs.tick();
    }
    platform::Prefs prefs;
    prefs.attach(std::make_unique<platform::MemoryPrefsStore>(contents));
    MissionBook book(prefs);
    book.open();
    // The first opening has brought paid level with earned, so the second finds nothing due.
    book.open();
    EXPECT_EQ(prefs.getInt(keys::money, 0), 100 + reward + 30);
}

struct Corrupt {
    const char* name;
    const platform::Prefs::Key* key;
    platform::PrefValue value;
    const char* line;
};

// A value the book never writes starts its mission afresh (or stands its payments where they are)
// with one log line, and pays nothing.
TEST(MissionBookTest, ValuesThatCannotBeRightStartAfreshWithOneLine) {
    using V = platform::PrefValue;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Each value is wrong against the store set up below, with 40 draws made and 300 both earned
    // and paid: draw 400 has not been handed out yet, and 900 paid is more than was earned. The
    // float 2 would fit as a number, but its type is one the book does not write.
    const Corrupt cases[] = {
        {"negative draw", &mk::slot1, V::ofInt(-1), "mission.slot1 held -1; drawing mission 40"},
        {"draw not yet drawn", &mk::slot2, V::ofInt(400), "mission.slot2 held 400; drawing"},
        {"draw as a float", &mk::slot3, V::ofFloat(2), "mission.slot3 held the float 2.000000"},
        {"NaN progress", &mk::progress1, V::ofFloat(nan), "mission.progress1 held NaN"},
        {"negative progress", &mk::progress2, V::ofInt(-3), "mission.progress2 held -3"},
        {"progress past the target", &mk::progress3, V::ofInt(1 << 30), "mission.progress3 held"},
        {"negative draw count", &mk::draws, V::ofInt(-8), "mission.draws held -8"},
        {"NaN finished count", &mk::finished, V::ofFloat(nan), "mission.finished held NaN"},
        {"negative earnings", &mk::earned, V::ofInt(-500), "mission.earned held -500"},
        {"more paid than earned", &mk::paid, V::ofInt(900), "mission.paid held 900"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::Prefs prefs;
        // The progress in each slot is above zero and below its target, so the value put in
        // afterwards is the one thing wrong.
        store(prefs, {0, 1, 2}, {10, 2, 1});
        prefs.setInt(mk::earned, 300);
        prefs.setInt(mk::paid, 300);
        prefs.setInt(keys::money, 50);
        // Stored with its own type, as the type is part of what some cases test.
        if (c.value.type == V::Type::Int)
            prefs.setInt(*c.key, c.value.i);
        else
            prefs.setFloat(*c.key, c.value.f);
        MissionBook book(prefs);
        const auto lines = book.open();
        // Repairing one value must not make others look wrong. With a draw count of -8, for
        // instance, the valid draws 0, 1 and 2 would all seem not yet drawn, yet one line is
        // expected.
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find(c.line), std::string::npos) << lines[0];
        // Neither negative earnings nor too much paid may move the money in either direction; the
        // two counts are just brought back into agreement.
        EXPECT_EQ(prefs.getInt(keys::money, 0), 50);
        EXPECT_TRUE(book.open().empty()) << "repaired for good";
        std::set<int> draws;
        for (int s = 0; s < 3; ++s) {
            const auto a = book.active(s);
            draws.insert(a.mission.draw);
            EXPECT_GE(a.progress, 0);
            // Strictly below, because a mission that reaches its target is finished and replaced,
            // so an active one never stands at it.
            EXPECT_LT(a.progress, a.mission.target);
        }
        EXPECT_EQ(draws.size(), 3u) << "three different missions";
    }
}

// Two values are left out, the draw count and the third progress, and each gets a line of its own.
// The values that are present keep this from counting as a first start.
TEST(MissionBookTest, AMissingValueBesideOthersIsRepairedWithOneLine) {
    platform::Prefs prefs;
    prefs.setInt(mk::slot1, 0);
    prefs.setInt(mk::slot2, 1);
    prefs.setInt(mk::slot3, 2);
    prefs.setInt(mk::progress1, 5);
    prefs.setInt(mk::progress2, 5);
    prefs.setInt(mk::finished, 0);
    prefs.setInt(mk::earned, 0);
    prefs.setInt(mk::paid, 0);
    MissionBook book(prefs);
    const auto lines = book.open();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("mission.draws held nothing"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("mission.progress3 held nothing"), std::string::npos) << lines[1];
    // The slots hold draws 0 to 2, so 3 is the lowest count that fits them, and the next draw
    // repeats none of the three.
    EXPECT_EQ(prefs.getInt(mk::draws, 0), 3);
    // The progress that was intact is kept; a repair does not reset the slots beside it.
    EXPECT_EQ(book.active(0).progress, 5);
}

}  // namespace
