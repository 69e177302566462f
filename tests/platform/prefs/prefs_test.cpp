/*
 * Tests the int and float table that Prefs keeps in memory, first on its own and then with a store
 * attached. The first tests cover interned key handles, exact read-back, conversion between the
 * two types and listing by name. The fixture tests attach a MemoryPrefsStore whose contents the
 * test also holds, so they can count the batches handed over and look at what was saved. There,
 * writes collect in Prefs until tick, flush, backup or closing passes them on, and attach merges
 * the saved values with those already set.
 */
#include "platform/prefs/prefs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <thread>

#include "platform/prefs/memory_prefs_store.h"

namespace platform {

// Has to stay in the namespace of PrefValue, because googletest finds it by argument-dependent
// lookup. The bits are printed too since different NaNs can look alike as text. The stream goes
// back to decimal because googletest goes on using it for the rest of the message.
void PrintTo(const PrefValue& v, std::ostream* os) {
    if (v.type == PrefValue::Type::Int)
        *os << "int " << v.i;
    else
        *os << "float " << v.f << " (bits 0x" << std::hex << v.bits() << std::dec << ")";
}

namespace {

constexpr int32_t kIntMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kIntMax = std::numeric_limits<int32_t>::max();
constexpr float kInf = std::numeric_limits<float>::infinity();

// Made during static initialisation, the way game headers define their keys.
const Prefs::Key staticKey{"prefs_test.static"};

TEST(PrefsKey, SameNameSameHandleAndNamesAreCaseSensitive) {
    const Prefs::Key a{"prefs_test.coin"};
    // Built at run time, so equal ids have to come from the text and not from two literals sharing
    // an address.
    const Prefs::Key b{std::string("prefs_test.") + "coin"};
    const Prefs::Key upper{"prefs_test.Coin"};
    EXPECT_EQ(a.id(), b.id());
    EXPECT_NE(a.id(), upper.id());
    EXPECT_EQ(a.name(), "prefs_test.coin");
    EXPECT_EQ(upper.name(), "prefs_test.Coin");
    EXPECT_EQ(Prefs::Key{"prefs_test.static"}.id(), staticKey.id());
}

TEST(PrefsKey, InterningFromManyThreadsAgreesOnIds) {
    constexpr int kThreads = 8;
    constexpr int kNames = 200;
    // Sized in full before the threads start. Each thread writes just its own row, so the rows
    // need no lock and the one contended thing is the interning itself.
    std::vector<std::vector<uint32_t>> ids(kThreads, std::vector<uint32_t>(kNames));
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&ids, t] {
            for (int n = 0; n < kNames; ++n)
                ids[t][n] = Prefs::Key{"prefs_test.thread." + std::to_string(n)}.id();
        });
    for (auto& thread : threads) thread.join();
    for (int t = 1; t < kThreads; ++t) EXPECT_EQ(ids[t], ids[0]);
    // Equal rows alone would also pass if every name got the same id; 200 distinct ids rule that
    // out.
    EXPECT_EQ(std::set<uint32_t>(ids[0].begin(), ids[0].end()).size(), std::size_t{kNames});
}

TEST(Prefs, NeverWrittenKeysReadTheirFallback) {
    Prefs prefs;
    EXPECT_EQ(prefs.getInt("prefs_test.never", 5), 5);
    EXPECT_EQ(prefs.getFloat("prefs_test.never", 2.5f), 2.5f);
    EXPECT_EQ(prefs.getInt(Prefs::Key{"prefs_test.never"}, -1), -1);
    EXPECT_EQ(prefs.getFloat(staticKey, 0.25f), 0.25f);
    EXPECT_FALSE(prefs.find("prefs_test.never"));
    prefs.setInt("prefs_test.other", 1);
    EXPECT_EQ(prefs.getInt("prefs_test.never", 7), 7);
}

TEST(Prefs, ValuesReadBackExactlyThroughKeyAndText) {
    Prefs prefs;
    // 16777217 is 2^24 + 1, which a float cannot hold. If ints passed through a float on the way,
    // it would come back as 16777216.
    for (int32_t v : {0, 1, -1, 16777217, kIntMin, kIntMax}) {
        prefs.setInt("prefs_test.int", v);
        EXPECT_EQ(prefs.getInt(Prefs::Key{"prefs_test.int"}, 0), v);
        prefs.setInt(Prefs::Key{"prefs_test.int"}, v);
        EXPECT_EQ(prefs.getInt("prefs_test.int", 0), v);
    }
    // A NaN with payload bits of its own. NaN is unequal to itself as a float, so the checks below
    // compare bit patterns, which also tell -0.0f from 0.0f.
    const float nan = std::bit_cast<float>(0x7fc01234u);
    for (float v : {0.0f, -0.0f, 0.1f, 1e-45f, 3.4e38f, -kInf, nan}) {
        prefs.setFloat("prefs_test.float", v);
        EXPECT_EQ(prefs.find("prefs_test.float"), PrefValue::ofFloat(v));
        EXPECT_EQ(std::bit_cast<uint32_t>(prefs.getFloat(Prefs::Key{"prefs_test.float"}, 0)),
                  std::bit_cast<uint32_t>(v));
    }
}

TEST(Prefs, ReadOfTheOtherTypeConverts) {
    struct FloatToInt {
        float stored;
        int32_t read;
    };
    // Reading a float as an int cuts toward zero, turns NaN into 0 and clamps what does not fit.
    // 2147483520 is the largest float below 2^31, since floats there are 128 apart, so it must
    // convert exactly, while 2147483648.0f is one past kIntMax and is clamped.
    const FloatToInt floatCases[] = {
        {2.9f, 2},
        {-2.9f, -2},
        {-0.5f, 0},
        {NAN, 0},
        {kInf, kIntMax},
        {-kInf, kIntMin},
        {3e9f, kIntMax},
        {-3e9f, kIntMin},
        {2147483648.0f, kIntMax},
        {-2147483648.0f, kIntMin},
        {2147483520.0f, 2147483520},
        {-2147483520.0f, -2147483520},
    };
    Prefs prefs;
    for (const auto& c : floatCases) {
        prefs.setFloat("prefs_test.cross", c.stored);
        EXPECT_EQ(prefs.getInt("prefs_test.cross", 99), c.read) << "stored " << c.stored;
    }
    struct IntToFloat {
        int32_t stored;
        float read;
    };
    // Ints beyond 24 bits round to the nearest float: 16777217 becomes 16777216, and kIntMax
    // rounds up to 2^31.
    const IntToFloat intCases[] = {
        {7, 7.0f},
        {-7, -7.0f},
        {16777217, 16777216.0f},
        {kIntMax, 2147483648.0f},
        {kIntMin, -2147483648.0f},
    };
    for (const auto& c : intCases) {
        prefs.setInt(Prefs::Key{"prefs_test.cross"}, c.stored);
        EXPECT_EQ(prefs.getFloat(Prefs::Key{"prefs_test.cross"}, 99.0f), c.read) << c.stored;
    }
}

TEST(Prefs, AWriteReplacesTheTypeToo) {
    Prefs prefs;
    prefs.setFloat("prefs_test.floortap", 12.75f);
    // Zero is a value like the others: the key must now hold int 0, with nothing left of the float
    // 12.75.
    prefs.setInt("prefs_test.floortap", 0);
    EXPECT_EQ(prefs.find("prefs_test.floortap"), PrefValue::ofInt(0));
    prefs.setFloat(Prefs::Key{"prefs_test.floortap"}, 3.5f);
    EXPECT_EQ(prefs.find("prefs_test.floortap"), PrefValue::ofFloat(3.5f));
}

TEST(Prefs, AllListsWrittenKeysSortedByName) {
    Prefs prefs;
    prefs.setInt("prefs_test.b", 2);
    prefs.setFloat(Prefs::Key{"prefs_test.a"}, 1.5f);
    prefs.setInt("prefs_test.c", 3);
    prefs.setInt("prefs_test.b", 4);
    // The key written twice is listed once, with its later value 4, and the order follows the
    // names, not the writes.
    const std::vector<PrefsEntry> expected = {{"prefs_test.a", PrefValue::ofFloat(1.5f)},
                                              {"prefs_test.b", PrefValue::ofInt(4)},
                                              {"prefs_test.c", PrefValue::ofInt(3)}};
    EXPECT_EQ(prefs.all(), expected);
}

// Enough keys to make the text index grow several times, with names that differ only slightly.
TEST(Prefs, ManyKeysStayApartByText) {
    Prefs prefs;
    constexpr int kKeys = 3000;
    for (int n = 0; n < kKeys; ++n) prefs.setInt("prefs_test.many." + std::to_string(n), n);
    for (int n = 0; n < kKeys; ++n)
        ASSERT_EQ(prefs.getInt("prefs_test.many." + std::to_string(n), -1), n);
    // The prefix shared by all these names is not a key itself, so a lookup that matched just the
    // start of a name would fail here.
    EXPECT_EQ(prefs.getInt("prefs_test.many.", -1), -1);
    EXPECT_EQ(prefs.all().size(), std::size_t{kKeys});
}

class PrefsWithStore : public ::testing::Test {
protected:
    // Shared with every store made by store(), so it outlives the Prefs that owns the store and
    // can be read after closing.
    std::shared_ptr<MemoryPrefsStore::Contents> disk =
        std::make_shared<MemoryPrefsStore::Contents>();

    // Each call makes a new store over the same contents, which is how a test closes and reopens.
    std::unique_ptr<MemoryPrefsStore> store() { return std::make_unique<MemoryPrefsStore>(disk); }
};

TEST_F(PrefsWithStore, TickHandsOverEachChangedKeyOnceWithItsLastValue) {
    Prefs prefs;
    prefs.attach(store());
    prefs.setInt("prefs_test.money", 1);
    prefs.setInt(Prefs::Key{"prefs_test.money"}, 2);
    prefs.setFloat("prefs_test.lineX", 0.5f);
    prefs.tick();
    ASSERT_EQ(disk->batches, 1);
    // The batch follows the order in which the keys first changed; sorted by name, lineX would
    // come first. The two writes to money collapse into one entry holding 2.
    const std::vector<PrefsEntry> expected = {{"prefs_test.money", PrefValue::ofInt(2)},
                                              {"prefs_test.lineX", PrefValue::ofFloat(0.5f)}};
    EXPECT_EQ(disk->lastBatch, expected);

    prefs.tick();
    EXPECT_EQ(disk->batches, 1) << "a frame without writes hands nothing over";
    // Money already holds 2, yet writing the same value again still counts as a change and is
    // handed over.
    prefs.setInt("prefs_test.money", 2);
    prefs.tick();
    EXPECT_EQ(disk->lastBatch,
              (std::vector<PrefsEntry>{{"prefs_test.money", PrefValue::ofInt(2)}}));
}

TEST_F(PrefsWithStore, ReopeningLoadsWhatWasSaved) {
    {
        Prefs prefs;
        prefs.attach(store());
        prefs.setInt("prefs_test.maxcoin", 40);
        prefs.setFloat("prefs_test.maxblock", 1234.5f);
    }  // closing hands over the last changes
    Prefs reopened;
    reopened.attach(store());
    EXPECT_EQ(reopened.getInt("prefs_test.maxcoin", 0), 40);
    EXPECT_EQ(reopened.getFloat(Prefs::Key{"prefs_test.maxblock"}, 0), 1234.5f);
    reopened.tick();
    // The one batch is the one handed over when the first Prefs closed; attaching and ticking the
    // second adds none.
    EXPECT_EQ(disk->batches, 1) << "loaded values are not written back";
}

TEST_F(PrefsWithStore, ValuesWrittenBeforeAttachWinAndAreSaved) {
    // Key lang is both on disk and set before attach, so the value in memory must win; lean is
    // just on disk and must be loaded.
    disk->saved = {{"prefs_test.lang", PrefValue::ofInt(1)},
                   {"prefs_test.lean", PrefValue::ofInt(1)}};
    Prefs prefs;
    prefs.setInt("prefs_test.lang", 3);
    prefs.attach(store());
    EXPECT_EQ(prefs.getInt("prefs_test.lang", 0), 3);
    EXPECT_EQ(prefs.getInt("prefs_test.lean", 0), 1);
    prefs.tick();
    EXPECT_EQ(disk->saved.at("prefs_test.lang"), PrefValue::ofInt(3));
}

TEST_F(PrefsWithStore, FlushAndBackupHandOverPendingChangesFirst) {
    Prefs prefs;
    prefs.attach(store());
    prefs.setInt("prefs_test.rocket", 3);
    // There has been no tick since the write, so backup has to hand over the change before it
    // copies.
    prefs.backup();
    EXPECT_EQ(disk->backup.at("prefs_test.rocket"), PrefValue::ofInt(3));
    prefs.setInt("prefs_test.rocket", 4);
    prefs.flush();
    EXPECT_EQ(disk->flushes, 1);
    EXPECT_EQ(disk->saved.at("prefs_test.rocket"), PrefValue::ofInt(4));
}

TEST_F(PrefsWithStore, AttachingAnotherStoreGivesItEverything) {
    Prefs prefs;
    prefs.attach(store());
    prefs.setInt("prefs_test.coinmult", 2);
    prefs.tick();
    auto second = std::make_shared<MemoryPrefsStore::Contents>();
    // The tick above left no change pending for coinmult, so the second store gets it just because
    // attaching hands over the values already held.
    prefs.attach(std::make_unique<MemoryPrefsStore>(second));
    prefs.tick();
    EXPECT_EQ(second->saved.at("prefs_test.coinmult"), PrefValue::ofInt(2));
}

}  // namespace
}  // namespace platform
