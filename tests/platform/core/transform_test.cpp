/*
 * Pins down the conventions of the rotation maths and of the transform hierarchy: left-handed axes
 * with y up, angles in degrees, and local values that are turned and scaled by the parent. The
 * first tests use quaternions alone; the rest place real objects in an engine and compare world
 * values with local ones.
 */
#include <gtest/gtest.h>

#include "support/fixture.h"

namespace {

using platform::Quat;
using platform::Space;
using platform::Vec3;

void expectNear(Vec3 a, Vec3 b, float tol = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

TEST(MathTest, EulerAnglesRoundTrip) {
    const Vec3 cases[] = {{0, 0, 0},      {0, 30, 0},  {10, 20, 30},  {45, 300, 5},
                          {0, 359.5f, 0}, {80, 10, 0}, {350, 90, 180}};
    for (Vec3 e : cases) {
        const Quat q = Quat::euler(e);
        const Quat back = Quat::euler(q.eulerAngles());
        // The rotations are compared rather than the angles, because different Euler triples can
        // describe the same rotation.
        EXPECT_LT(platform::angleBetween(q, back), 0.01f) << e.x << "," << e.y << "," << e.z;
    }
    const Vec3 heading = Quat::euler({0, 30, 0}).eulerAngles();
    expectNear(heading, {0, 30, 0});
}

TEST(MathTest, HeadingTurnsForwardTowardsPositiveX) {
    // Left-handed, y up: a positive heading turns the runner to its right (+x).
    expectNear(Quat::euler({0, 90, 0}) * Vec3{0, 0, 1}, {1, 0, 0});
    // A positive turn about x tips forward downwards, so pitching down is the positive direction.
    expectNear(Quat::euler({90, 0, 0}) * Vec3{0, 0, 1}, {0, -1, 0});
}

TEST(MathTest, LookRotationAndSlerp) {
    const Quat look = Quat::lookRotation({1, 0, 1});
    expectNear(look * Vec3{0, 0, 1}, platform::normalize(Vec3{1, 0, 1}));
    const Quat a = Quat::euler({0, 0, 0}), b = Quat::euler({0, 90, 0});
    EXPECT_NEAR(platform::angleBetween(Quat::slerp(a, b, 0.5f), Quat::euler({0, 45, 0})), 0, 0.01f);
    EXPECT_NEAR(platform::angleBetween(Quat::slerp(a, b, 2.0f), b), 0, 0.01f);  // clamped
}

class TransformTest : public testing_support::Fixture {};

TEST_F(TransformTest, ChildWorldValuesFollowTheParent) {
    auto& parent = make("p");
    auto& child = make("c", &parent);
    parent.transform().setPosition({10, 0, 0});
    parent.transform().setLocalEulerAngles({0, 90, 0});
    parent.transform().setLocalScale({2, 2, 2});
    child.transform().setLocalPosition({0, 0, 1});
    // The parent's heading points its +z along world +x, and its scale doubles the child's one
    // unit: 10 + 2 = 12.
    expectNear(child.transform().position(), {12, 0, 0});
    child.transform().setPosition({10, 0, 4});  // world +z is the parent's -x, halved by its scale
    expectNear(child.transform().localPosition(), {-2, 0, 0});
    child.transform().setRotation(Quat{});
    // To stand unrotated in the world under a parent turned by 90, the child needs a local heading
    // of -90, which reads back as 270.
    expectNear(child.transform().localEulerAngles(), {0, 270, 0});
}

TEST_F(TransformTest, TranslateAlongOwnOrWorldAxes) {
    auto& o = make("o");
    o.transform().setLocalEulerAngles({0, 90, 0});
    o.transform().translate({0, 0, 4});
    expectNear(o.transform().position(), {4, 0, 0});
    o.transform().translate({0, 0, 4}, Space::World);
    // The first move went along the object's own +z, which is world +x here; the second ignores
    // the heading and adds 4 to z.
    expectNear(o.transform().position(), {4, 0, 4});
}

TEST_F(TransformTest, RotateAboutOwnOrWorldAxes) {
    auto& o = make("o");
    o.transform().setLocalEulerAngles({0, 0, 90});
    o.transform().rotate({90, 0, 0}, Space::Self);
    // About its own x axis, already rolled onto world y, the turn brings forward to +x. About the
    // world's x axis it ends at -y, about 1.41 away, far more than the 0.5 asked for below.
    const Vec3 selfForward = o.transform().forward();
    o.transform().setLocalEulerAngles({0, 0, 90});
    o.transform().rotate({90, 0, 0}, Space::World);
    const Vec3 worldForward = o.transform().forward();
    expectNear(worldForward, {0, -1, 0});
    EXPECT_GT(platform::length(selfForward - worldForward), 0.5f);
}

}  // namespace
