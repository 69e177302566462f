// The camera switch and field of view at the course's edges, and the shake.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/engine.h"
#include "run/camera/camera_shake.h"
#include "run/camera/edge_view.h"
#include "state/keys.h"
#include "support/fixture.h"

namespace run_test {
namespace {

using platform::Object;

// The runner, the two views the script switches, and the main camera whose field of view it
// changes.
class CameraTest : public testing_support::Fixture {
protected:
    Object& runner = make("Runner");
    Object& main = make("MainCamera");
    Object& edge = make("EdgeView");
    Object& course = make("CourseView");
    run::EdgeView& script = attach<run::EdgeView>(make("Rig"));

    void SetUp() override {
        platform::Camera c;
        c.main = true;
        main.addCamera(c);
        wire(script, {{"player", runner}, {"cam1", edge}, {"cam2", course}});
    }
    void setFov(float value) { main.camera()->fov = value; }
    float fov() { return engine.mainCamera()->camera()->fov; }
};

struct FovCase {
    float x;
    float fovBefore;
    float fovAfter;  // one frame later
    bool edgeShown;
};

class FovTest : public CameraTest, public ::testing::WithParamInterface<FovCase> {};

TEST_P(FovTest, OneFrameMovesTheFieldOfViewByHalfADegreeWithinItsLimits) {
    runner.transform().setPosition({GetParam().x, 0, 0});
    setFov(GetParam().fovBefore);
    frames(1);
    EXPECT_EQ(edge.activeSelf(), GetParam().edgeShown);
    EXPECT_EQ(course.activeSelf(), !GetParam().edgeShown);
    EXPECT_FLOAT_EQ(fov(), GetParam().fovAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Edges, FovTest,
    ::testing::Values(FovCase{0, 60, 78, false},     // within the course: at once to 78
                      FovCase{0, 90, 89.5f, false},  // narrowing
                      FovCase{-2.5f, 60, 60.5f, true},
                      FovCase{3, 97.8f, 98, true},       // widening stops at 98
                      FovCase{2.5f, 120, 98, true},      // and a wider view drops to it at once
                      FovCase{2.2f, 85, 85, false},      // both in one frame: the course view wins
                      FovCase{-2.2f, 98, 97.5f, false},  // the limit clips the widening first
                      FovCase{2.2f, 78, 78, false},      // and the narrowing
                      FovCase{2.19f, 79, 78.5f, false}));

TEST_F(CameraTest, FieldOfViewWidensAFrameAtATimeAtTheEdge) {
    setFov(78);
    runner.transform().setPosition({2.3f, 0, 0});
    frames(10);
    EXPECT_FLOAT_EQ(fov(), 83);
    frames(100);
    EXPECT_FLOAT_EQ(fov(), 98);
}

TEST_F(CameraTest, WithoutAMainCameraOnlyTheViewsSwitch) {
    main.camera()->main = false;
    runner.transform().setPosition({-3, 0, 0});
    frames(1);
    EXPECT_TRUE(edge.activeSelf());
    EXPECT_FALSE(course.activeSelf());
}

TEST_F(CameraTest, WhenTheViewsAreMainCamerasTheShownOneIsTheOneThatChanges) {
    main.setActive(false);
    for (Object* view : {&edge, &course}) {
        platform::Camera c;
        c.main = true;
        c.fov = 78;
        view->addCamera(c);
    }
    runner.transform().setPosition({3, 0, 0});
    frames(4);
    EXPECT_EQ(engine.mainCamera(), &edge);
    EXPECT_FLOAT_EQ(edge.camera()->fov, 80);
    runner.transform().setPosition({0, 0, 0});
    frames(1);
    EXPECT_EQ(engine.mainCamera(), &course);
    EXPECT_FLOAT_EQ(course.camera()->fov, 78);
    EXPECT_FLOAT_EQ(edge.camera()->fov, 80);
}

class ShakeTest : public testing_support::Fixture {
protected:
    Object& camera = make("Camera");
    run::CameraShake& script = attach<run::CameraShake>(camera);
    float turned() { return platform::angleBetween(camera.transform().localRotation(), {}); }
};

TEST_F(ShakeTest, NeverWrittenReadsAsRestingAndKeepsStill) {
    frames(10);
    EXPECT_FLOAT_EQ(turned(), 0);
}

TEST_F(ShakeTest, ShakingDriftsInSmallSteps) {
    prefs().setInt(keys::shaker, 1);
    frames(1);
    const float one = turned();
    EXPECT_GT(one, 0);
    EXPECT_LE(one, 0.1f);  // three turns of at most 0.05 degrees
    frames(200);
    EXPECT_GT(turned(), 0);
}

TEST_F(ShakeTest, RestingAndUnknownValuesLeaveTheObjectWhereItIs) {
    prefs().setInt(keys::shaker, 1);
    frames(5);
    for (int value : {5, 3}) {
        prefs().setInt(keys::shaker, value);
        const float before = turned();
        frames(5);
        EXPECT_FLOAT_EQ(turned(), before) << value;
    }
}

}  // namespace
}  // namespace run_test
