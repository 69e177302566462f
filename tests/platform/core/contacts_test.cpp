/*
 * Checks how trigger volumes are tested for overlap and how the contact system reports pairs that
 * begin to overlap. Single pairs go straight to the geometric test with hand-computed distances.
 * Whole scenes go through the system's step(), and the result is held against a plain test of all
 * pairs that shares none of the system's memory. That memory is what makes order matter: a step
 * reports only pairs that did not overlap at the step before, so each call changes what the next
 * one returns.
 */
#include "platform/core/contacts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <tuple>
#include <vector>

#include "platform/base/log.h"
#include "support/fixture.h"

namespace {

using platform::Collider;
using platform::ContactSystem;
using platform::Object;
using platform::Vec3;

// A pair as the contacts are ordered: the lower slot first, each with its generation.
using PairKey = std::tuple<uint32_t, uint32_t, uint32_t, uint32_t>;

// Swaps at most once: slots 7 and 3 call again as 3 and 7, and then the second slot is no longer
// the lower one. Two handles therefore give one key whichever way round they come.
PairKey keyOf(const platform::ObjectRef& a, const platform::ObjectRef& b) {
    if (b.slot() < a.slot()) return keyOf(b, a);
    // The generations keep a pair apart from a later one whose object took over the same slot.
    return {a.slot(), a.generation(), b.slot(), b.generation()};
}

// Active by its own flag and every parent's, found by walking up rather than asking the object.
bool activeWalkingUp(const Object& o) {
    // The walk begins at the object itself, so its own flag is covered by the same loop as its
    // parents'.
    for (const Object* p = &o; p; p = p->parent())
        if (!p->activeSelf()) return false;
    return !o.destroyed();
}

class ContactsTest : public testing_support::Fixture {
protected:
    Object& volume(Vec3 at, Collider c = {}, Vec3 eulerDeg = {}) {
        Object& o = make("v");
        o.transform().setPosition(at);
        o.transform().setLocalEulerAngles(eulerDeg);
        o.setCollider(c);
        return o;
    }
    static Collider sphere(float r) {
        Collider c;
        c.shape = Collider::Shape::Sphere;
        c.radius = r;
        return c;
    }
    // Builds both volumes from the transforms as they stand now and asks the contact system
    // nothing, which makes it usable as an independent yardstick. Both objects must have a
    // collider, since it is dereferenced unchecked.
    bool touching(Object& a, Object& b) {
        return platform::overlaps(platform::WorldVolume::of(a, *a.collider()),
                                  platform::WorldVolume::of(b, *b.collider()));
    }
};

TEST_F(ContactsTest, ShapesOverlapAsGeometryDemands) {
    struct Case {
        const char* what;
        Vec3 at;
        Collider shape;
        Vec3 euler;
        bool expected;
    };
    // The fixed volume is a unit box reaching 0.5 from its centre. Turned 45 degrees, a box
    // reaches 0.707, so the limit is 1.207, between 1.15 and 1.25. The sphere at (0.85, 0.85) is
    // 0.495 from the corner at (0.5, 0.5), just beyond its radius of 0.45, although its bounding
    // box would overlap the unit box.
    const Case cases[] = {
        {"boxes side by side with a gap", {1.01f, 0, 0}, {}, {}, false},
        {"boxes touching faces", {1.0f, 0, 0}, {}, {}, true},
        {"a box turned 45 degrees reaches further", {1.15f, 0, 0}, {}, {0, 45, 0}, true},
        {"turned box just out of reach", {1.25f, 0, 0}, {}, {0, 45, 0}, false},
        {"sphere near a box corner misses", {0.85f, 0.85f, 0}, sphere(0.45f), {}, false},
        {"sphere against a face hits", {0.9f, 0, 0}, sphere(0.45f), {}, true},
    };
    Object& unit = volume({0, 0, 0});
    for (const auto& c : cases) {
        Object& other = volume(c.at, c.shape, c.euler);
        EXPECT_EQ(touching(unit, other), c.expected) << c.what;
        engine.destroyImmediate(other);
    }
    // The centres are 1.9 apart and the radii add up to 2.
    Object& s1 = volume({0, 5, 0}, sphere(1));
    Object& s2 = volume({0, 6.9f, 0}, sphere(1));
    EXPECT_TRUE(touching(s1, s2));
}

TEST_F(ContactsTest, ScaleAndColliderCentreMoveTheVolume) {
    Object& a = volume({0, 0, 0});
    Collider offset;
    // The centre offset puts b's box at z 2.5 to 3.5 while its object stays at the origin, clear
    // of a's box, which ends at 0.5.
    offset.center = {0, 0, 3};
    Object& b = volume({0, 0, 0}, offset);
    EXPECT_FALSE(touching(a, b));
    // Six times the depth makes a reach z = 3, past the near face of b at 2.5.
    a.transform().setLocalScale({1, 1, 6});
    EXPECT_TRUE(touching(a, b));
}

TEST_F(ContactsTest, BroadPhaseFindsExactlyWhatAllPairsFind) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> along(0, 400), across(-3, 3);
    std::vector<Object*> all;
    // Every third volume is a sphere and the rest are boxes turned by up to 30 degrees, strewn
    // along 400 units of z but only 6 of x, so most pairs are far apart and some overlap.
    for (int i = 0; i < 600; ++i)
        all.push_back(&volume({across(rng), 0, along(rng)}, i % 3 ? Collider{} : sphere(0.6f),
                              {0, across(rng) * 10, 0}));
    platform::ContactSystem& system = engine.contacts();
    // Nothing is tracked before the first step, so every overlapping pair begins in it and the
    // count can be compared with that of all 179,700 pairs.
    const auto& began = system.step();
    std::size_t brute = 0;
    for (std::size_t i = 0; i < all.size(); ++i)
        for (std::size_t j = i + 1; j < all.size(); ++j) brute += touching(*all[i], *all[j]);
    EXPECT_EQ(began.size(), brute);
    // Without this, a scene with no overlaps would pass with zero on both sides.
    EXPECT_GT(brute, 0u);
    EXPECT_TRUE(system.step().empty());  // nothing begins twice
}

TEST_F(ContactsTest, InactiveOrDisabledVolumesTakeNoPart) {
    volume({0, 0, 0});
    Object& b = volume({0, 0, 0});
    platform::ContactSystem& system = engine.contacts();
    b.setActive(false);
    EXPECT_TRUE(system.step().empty());
    // The object goes back on before its collider goes off, so the second step depends on the
    // collider's flag alone.
    b.setActive(true);
    b.setColliderEnabled(false);
    EXPECT_TRUE(system.step().empty());
    b.setColliderEnabled(true);
    // Neither earlier step saw the pair, so it begins here.
    EXPECT_EQ(system.step().size(), 1u);
}

// 460 volumes in one place ask for 105,570 pairs: more than are tracked, so the pairs stop at the
// cap and the log says so once, however many frames the pile stays and whatever moves through it.
TEST_F(ContactsTest, APileOfVolumesInOnePlaceStopsAtTheCapWithOneLogLine) {
    // The log is shared by the whole process, and the count below must see only this test's lines.
    platform::Log::clear();
    for (int i = 0; i < 460; ++i) volume({0, 0.7f, 0});
    // Moving 0.2 a frame for 30 frames, it goes from x = -3 to 3 and overlaps the pile roughly
    // from frame 10 to frame 20, so pairs come and go while the cap is in force.
    Object& walker = volume({-3, 0.7f, 0});
    for (int frame = 0; frame < 30; ++frame) {
        walker.transform().translate({0.2f, 0, 0});
        frames();
        ASSERT_LE(engine.contacts().trackedPairs(), ContactSystem::kMaxPairs) << "frame " << frame;
    }
    EXPECT_TRUE(engine.contacts().capped());
    const auto lines = platform::Log::lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.rfind("[contacts] ", 0) == 0; }),
              1);
    EXPECT_TRUE(platform::Log::contains("[contacts] more than 100000 pairs of trigger volumes"));
}

// Every live volume tested against every other, the shapes made afresh: what the pairs of one
// step must be, however the system got there.
std::vector<PairKey> allPairsOverlapping(platform::Engine& engine) {
    std::vector<Object*> live;
    engine.forEachObject([&](Object& o) {
        if (o.collider() && o.collider()->enabled && activeWalkingUp(o)) live.push_back(&o);
    });
    std::vector<PairKey> pairs;
    for (std::size_t i = 0; i < live.size(); ++i)
        for (std::size_t j = i + 1; j < live.size(); ++j)
            if (platform::overlaps(platform::WorldVolume::of(*live[i], *live[i]->collider()),
                                   platform::WorldVolume::of(*live[j], *live[j]->collider())))
                pairs.push_back(keyOf(live[i]->ref(), live[j]->ref()));
    // Sorted because set_difference needs sorted input and because the system's own list is
    // compared in this order.
    std::sort(pairs.begin(), pairs.end());
    return pairs;
}

// Objects are moved, turned, scaled, switched, re-parented, given other volumes, destroyed and
// made between steps, a few at a time as in a level, now and then many at once; the contacts
// that begin must be exactly those a test of all pairs finds new, in the same order.
TEST_F(ContactsTest, ContactsThatBeginMatchATestOfAllPairsThroughEveryKindOfChange) {
    std::mt19937 rng(21);
    std::uniform_real_distribution<float> place(-6, 6), size(0.3f, 3), turn(-180, 180);
    std::uniform_int_distribution<int> action(0, 11);
    std::vector<platform::ObjectRef> pool;
    auto anyVolume = [&] {
        Collider c;
        if (rng() % 3 == 0) {
            c.shape = Collider::Shape::Sphere;
            c.radius = size(rng) / 2;
        } else {
            // One box in eight gets eight times the depth, up to 24 units, far longer than the
            // area the objects are placed in.
            c.size = {size(rng), size(rng), size(rng) * (rng() % 8 == 0 ? 8 : 1)};
        }
        if (rng() % 4 == 0) c.center = {place(rng) / 8, 0, place(rng) / 8};
        return c;
    };
    auto makeOne = [&] {
        Object* parent = nullptr;
        if (!pool.empty() && rng() % 3 == 0) parent = pool[rng() % pool.size()].get();
        Object& o = make("v", parent);
        o.transform().setLocalPosition({place(rng), place(rng) / 4, place(rng)});
        if (rng() % 5 != 0) o.setCollider(anyVolume());
        pool.push_back(o.ref());
    };
    for (int i = 0; i < 120; ++i) makeOne();

    std::vector<PairKey> before;
    std::size_t begun = 0, most = 0;
    for (int step = 0; step < 400; ++step) {
        // Every fiftieth step, the first included, makes 60 changes and the others 0 to 5. A step
        // with no change must report nothing new.
        const int changes = step % 50 == 0 ? 60 : static_cast<int>(rng() % 6);
        for (int n = 0; n < changes; ++n) {
            // Destroying an object takes its children along, so several handles can go empty at
            // once. The pool itself never runs empty, as each destruction below is followed by a
            // new object.
            std::erase_if(pool, [](const platform::ObjectRef& r) { return !r; });
            Object& o = *pool[rng() % pool.size()].get();
            switch (action(rng)) {
                case 0:
                    o.transform().translate({place(rng) / 10, 0, place(rng) / 10});
                    break;
                case 1:
                    o.transform().setLocalEulerAngles({0, turn(rng), 0});
                    break;
                case 2:
                    o.transform().setLocalScale({size(rng), 1, size(rng)});
                    break;
                case 3:
                    // Two draws in three switch the object on, which keeps enough of the pool
                    // active for overlaps to occur.
                    o.setActive(rng() % 3 == 0 ? !o.activeSelf() : true);
                    break;
                case 4:
                    if (o.collider()) o.setColliderEnabled(!o.collider()->enabled);
                    break;
                case 5:
                    o.setCollider(anyVolume());
                    break;
                case 6:
                    if (rng() % 3 == 0) o.removeCollider();
                    break;
                case 7:
                    engine.destroyImmediate(o);
                    makeOne();
                    break;
                case 8:
                    o.setParent(rng() % 2 ? nullptr : pool[rng() % pool.size()].get());
                    break;
                case 9:
                    // Writes back the position it already has: the transform is set, yet no volume
                    // moves and no contact may come of it.
                    o.transform().setLocalPosition(o.transform().localPosition());
                    break;
                case 10:
                    // Off and on again between steps: still the same overlap, nothing begins.
                    o.setActive(!o.activeSelf());
                    o.setActive(!o.activeSelf());
                    break;
                default:
                    o.transform().setPosition({place(rng), place(rng) / 4, place(rng)});
            }
        }
        std::vector<PairKey> began;
        // The keys are left in the order the system returned them, so the comparison below checks
        // the order as well as the pairs.
        for (const auto& p : engine.contacts().step()) began.push_back(keyOf(p.a, p.b));
        const std::vector<PairKey> now = allPairsOverlapping(engine);
        std::vector<PairKey> expected;
        // With pairs A and B before and B and C now, only C is expected. A pair that parted and
        // met again counts as new, since only the last step is remembered.
        std::set_difference(now.begin(), now.end(), before.begin(), before.end(),
                            std::back_inserter(expected));
        ASSERT_EQ(began, expected) << "step " << step;
        // Catches pairs that ended but are still held, which the list of new contacts would not
        // show.
        ASSERT_EQ(engine.contacts().trackedPairs(), now.size()) << "step " << step;
        begun += began.size();
        most = std::max(most, now.size());
        before = now;
    }
    // Both floors make sure the random scene was busy enough for the comparisons to mean
    // something.
    EXPECT_GT(begun, 500u);
    EXPECT_GT(most, 100u);
}

}  // namespace
