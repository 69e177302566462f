/*
 * Checks the camera and object matrices against the engine's own conversions, so that drawing and
 * game logic agree on where things are. Points go through both paths and the results are compared
 * within a tolerance. The projection test must give the engine and the matrices the same screen
 * size, field of view and pose.
 */
#include "platform/render/mat4.h"

#include <gtest/gtest.h>

#include "platform/core/engine.h"

namespace {

using platform::Quat;
using platform::Vec3;
using platform::render::Mat4;

void expectNear(Vec3 a, Vec3 b, float tolerance = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

// The picture a camera draws must agree with the engine's screen-to-world conversion: a point the
// engine puts under a pixel projects back onto that pixel.
TEST(CameraMatrices, ProjectionInvertsTheEnginesScreenToWorldConversion) {
    platform::Engine engine;
    engine.setScreenSize({540, 960});
    auto& cam = engine.createObject("Camera");
    cam.addCamera({}).main = true;
    cam.camera()->fov = 78;
    cam.transform().setPosition({1, 4, -6});
    cam.transform().setLocalEulerAngles({20, 15, 0});
    // The right-hand factor acts first: world to camera, then camera to clip space. 78 and 540 /
    // 960 repeat the values given to the engine.
    const Mat4 vp = Mat4::perspective(78, 540.0f / 960.0f, 0.3f, 1000) *
                    Mat4::view(cam.transform().position(), cam.transform().rotation());
    for (const Vec3 screen :
         {Vec3{0, 0, 5}, Vec3{540, 960, 12}, Vec3{270, 480, 1}, Vec3{100, 800, 40}}) {
        const Vec3 world = engine.screenToWorldPoint(screen);
        const Vec3 ndc = vp.transformPoint(world);
        // Maps -1..1 to pixels, so x = 0 lands on 270; y is not flipped. Depth is left out by
        // passing 0 on both sides.
        expectNear({(ndc.x + 1) * 0.5f * 540, (ndc.y + 1) * 0.5f * 960, 0}, {screen.x, screen.y, 0},
                   0.05f);
    }
}

TEST(CameraMatrices, DepthRunsFromTheNearPlaneToTheFarPlaneAlongTheCamerasForward) {
    const Mat4 p = Mat4::perspective(60, 1, 0.5f, 100);
    EXPECT_NEAR(p.transformPoint({0, 0, 0.5f}).z, -1, 1e-4f);
    EXPECT_NEAR(p.transformPoint({0, 0, 100}).z, 1, 1e-3f);
    // The point lies 5 units along +x from the camera, so in view space it is 5 units straight
    // ahead on +z.
    const Mat4 view = Mat4::view({0, 0, -10}, Quat::euler({0, 90, 0}));  // looking along +x
    expectNear(view.transformPoint({5, 0, -10}), {0, 0, 5});
}

TEST(CameraMatrices, TranslateRotateScaleMatchesTheTransformsOwnPlacement) {
    platform::Engine engine;
    auto& parent = engine.createObject("Parent");
    auto& child = engine.createObject("Child", &parent);
    parent.transform().setLocalPosition({3, -1, 2});
    parent.transform().setLocalEulerAngles({10, 40, -25});
    parent.transform().setLocalScale({2, 2, 2});
    child.transform().setLocalPosition({0.5f, 1, -2});
    child.transform().setLocalEulerAngles({0, -70, 30});
    child.transform().setLocalScale({1, 0.5f, 3});
    auto trs = [](const platform::Transform& t) {
        return Mat4::trs(t.localPosition(), t.localRotation(), t.localScale());
    };
    // The child's matrix stands on the right because its local placement applies before the
    // parent's.
    const Mat4 world = trs(parent.transform()) * trs(child.transform());
    // The origin tests translation alone; the other points bring in rotation and scale.
    for (const Vec3 local : {Vec3{0, 0, 0}, Vec3{1, 2, 3}, Vec3{-0.5f, 0.25f, 4}})
        expectNear(world.transformPoint(local), child.transform().transformPoint(local));
    const Mat4 back = world.inverse() * world;
    // In a 4 by 4 array the diagonal sits at 0, 5, 10 and 15, the multiples of 5.
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(back.m[i], i % 5 == 0 ? 1 : 0, 1e-4f);
}

}  // namespace
