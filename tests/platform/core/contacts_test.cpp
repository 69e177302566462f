#include "platform/core/contacts.h"

#include <gtest/gtest.h>

#include <random>

#include "support/fixture.h"

namespace {

using platform::Collider;
using platform::Object;
using platform::Vec3;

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
    Object& s1 = volume({0, 5, 0}, sphere(1));
    Object& s2 = volume({0, 6.9f, 0}, sphere(1));
    EXPECT_TRUE(touching(s1, s2));
}

TEST_F(ContactsTest, ScaleAndColliderCentreMoveTheVolume) {
    Object& a = volume({0, 0, 0});
    Collider offset;
    offset.center = {0, 0, 3};
    Object& b = volume({0, 0, 0}, offset);
    EXPECT_FALSE(touching(a, b));
    a.transform().setLocalScale({1, 1, 6});
    EXPECT_TRUE(touching(a, b));
}

TEST_F(ContactsTest, BroadPhaseFindsExactlyWhatAllPairsFind) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> along(0, 400), across(-3, 3);
    std::vector<Object*> all;
    for (int i = 0; i < 600; ++i)
        all.push_back(&volume({across(rng), 0, along(rng)}, i % 3 ? Collider{} : sphere(0.6f),
                              {0, across(rng) * 10, 0}));
    platform::ContactSystem& system = engine.contacts();
    const auto& began = system.step();
    std::size_t brute = 0;
    for (std::size_t i = 0; i < all.size(); ++i)
        for (std::size_t j = i + 1; j < all.size(); ++j) brute += touching(*all[i], *all[j]);
    EXPECT_EQ(began.size(), brute);
    EXPECT_GT(brute, 0u);
    EXPECT_TRUE(system.step().empty());  // nothing begins twice
}

TEST_F(ContactsTest, InactiveOrDisabledVolumesTakeNoPart) {
    volume({0, 0, 0});
    Object& b = volume({0, 0, 0});
    platform::ContactSystem& system = engine.contacts();
    b.setActive(false);
    EXPECT_TRUE(system.step().empty());
    b.setActive(true);
    b.collider()->enabled = false;
    EXPECT_TRUE(system.step().empty());
    b.collider()->enabled = true;
    EXPECT_EQ(system.step().size(), 1u);
}

}  // namespace
