// Steering: the slider's heading, dragging, pointer following, joystick and tilt.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "platform/base/log.h"
#include "platform/core/engine.h"
#include "platform/core/input.h"
#include "platform/core/ui_element.h"
#include "run/pace/runner_mover.h"
#include "run/steering/drag_placer.h"
#include "run/steering/drag_turn.h"
#include "run/steering/joystick_camera.h"
#include "run/steering/pointer_follower.h"
#include "run/steering/runner_and_flyer_steering.h"
#include "run/steering/slider_steering.h"
#include "run/steering/tilt_pitch.h"
#include "state/keys.h"
#include "support/fixture.h"

namespace run_test {
namespace {

using platform::Object;
using platform::UiEvent;
using platform::Vec3;

// Folds the y angle into the range above -180 up to 180, so that a left turn compares directly
// with the value that was steered: 335 becomes -25, while 30 and 180 itself stay as they are.
float heading(const Object& o) {
    const float y = o.transform().localEulerAngles().y;
    return y > 180 ? y - 360 : y;
}

class SteeringTest : public testing_support::Fixture {
protected:
    Object& steerSlider(float min, float max) {
        Object& o = make("Steer");
        platform::Slider s;
        s.min = min;
        s.max = max;
        o.setUi(platform::UiElement(s, platform::RectLayout{}));
        return o;
    }
    // The object must already carry a slider as its UI element, as one from steerSlider does; the
    // result is dereferenced without a check.
    platform::Slider& sliderOf(Object& o) { return *o.ui()->as<platform::Slider>(); }
};

TEST_F(SteeringTest, SliderValueBecomesTheRunnersHeadingAndItDrifts) {
    Object& runner = make("Runner");
    // The pitch of 10 and roll of 5 are there to be lost: the zero checks on x and z below show
    // that steering sets the whole rotation, not just y.
    runner.transform().setLocalEulerAngles({10, 0, 5});
    attach<run::RunnerMover>(runner).speed = 1;
    auto& steering = attach<run::SliderSteering>(runner, {{"cul", runner}});
    Object& steer = steerSlider(-40, 40);
    sliderOf(steer).onValueChanged.push_back({runner.ref(), [&](float v) { steering.steerTo(v); }});
    engine.queueUiEvent({UiEvent::Kind::SliderValue, steer.ref(), {}, 30});
    // Sixty frames of 1/60 s make one second, so the expected drift is 4 x sin 30° = 2 units. The
    // check takes the absolute value and so leaves the side open.
    frames(60);
    EXPECT_NEAR(heading(runner), 30, 1e-3f);
    EXPECT_NEAR(runner.transform().localEulerAngles().x, 0, 1e-3f);
    EXPECT_NEAR(runner.transform().localEulerAngles().z, 0, 1e-3f);
    // A turned runner drifts sideways: 4 units a second along its heading.
    EXPECT_NEAR(std::fabs(runner.transform().position().x), 4 * std::sin(30 * platform::kDegToRad),
                0.05f);
}

TEST_F(SteeringTest, RotateTurnsTheRunnerAndTheFlyerTogether) {
    Object& runner = make("Runner");
    Object& flyer = make("Flyer");
    auto& steering =
        attach<run::RunnerAndFlyerSteering>(make("Steering"), {{"cul", runner}, {"flytt", flyer}});
    // No frame runs between this call and the checks: steerTo has to turn both objects itself, not
    // leave it to a later update.
    steering.steerTo(-25);
    EXPECT_NEAR(heading(runner), -25, 1e-3f);
    EXPECT_NEAR(heading(flyer), -25, 1e-3f);
}

TEST_F(SteeringTest, RotatePointerDownLogsTheVerticalMovement) {
    Object& pad = make("Pad");
    attach<run::RunnerAndFlyerSteering>(pad, "Rotate");
    // The first frame runs before the log is cleared, so nothing logged at start-up counts towards
    // the single line expected below.
    frames(1);
    platform::Log::clear();
    engine.input().movePointer({0, 25});  // "Mouse Y" 2.5 in the next frame
    engine.queueUiEvent({UiEvent::Kind::PointerDown, pad.ref()});
    frames(1);
    const auto lines = platform::Log::lines();
    // An assertion that stops the test, since back() on an empty list would be undefined.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines.back(), "[Rotate] 2.5");
}

TEST_F(SteeringTest, RotateSteersByTiltOnlyWhenUpravIsOne) {
    Object& self = make("Steering");
    Object& runner = make("Runner");
    Object& cube = make("Cube");
    auto& steering = attach<run::RunnerAndFlyerSteering>(self, {{"cul", runner}, {"cube", cube}});
    engine.input().setAcceleration({0.5f, 0, 0});
    frames(2);
    EXPECT_FLOAT_EQ(self.transform().position().x, 0);
    prefs().setInt(keys::uprav, 1);
    frames(2);
    // The two frames add 0.5 each, the raw tilt with no scaling by frame time. It is the script's
    // own object that moves, while the cube takes the heading.
    EXPECT_NEAR(self.transform().position().x, 1.0f, 1e-5f);  // a distance per frame
    EXPECT_NEAR(heading(cube), 7.5f, 1e-3f);
    // The same call turns the runner at once in the test above that leaves the key unwritten; here
    // the runner must stay at 0.
    steering.steerTo(20);
    EXPECT_NEAR(heading(runner), 0, 1e-3f);  // the tilt owns the heading now
}

TEST_F(SteeringTest, DraggingTurnsAboutTheWorldUpAndRecordsTheDirection) {
    Object& wheel = make("Wheel");
    attach<run::DragTurn>(wheel);
    frames(1);
    // 30 px left: "Mouse X" -3, an angle of 3 x 20 / 6 = 10 degrees.
    engine.queueUiEvent({UiEvent::Kind::PointerDown, wheel.ref()});
    engine.queueUiEvent({UiEvent::Kind::Drag, wheel.ref(), {-30, 0}});
    frames(1);
    EXPECT_NEAR(std::fabs(heading(wheel)), 10, 1e-3f);
    EXPECT_EQ(prefs().getInt(keys::b, 0), 1);
    // 60 px right is "Mouse X" 6, or 20 degrees the other way. From 10 degrees on one side that
    // ends 10 on the other, so the size is the same again and only the stored direction, now -1,
    // tells the two apart.
    engine.queueUiEvent({UiEvent::Kind::Drag, wheel.ref(), {60, 0}});
    frames(1);
    EXPECT_NEAR(std::fabs(heading(wheel)), 10, 1e-3f);
    EXPECT_EQ(prefs().getInt(keys::b, 0), -1);
    engine.queueUiEvent({UiEvent::Kind::Drag, wheel.ref(), {0, 5}});
    frames(1);
    EXPECT_EQ(prefs().getInt(keys::b, 0), -1);  // no sideways movement keeps the direction
}

TEST_F(SteeringTest, DragToMovePlacesTheTargetByThePointersHeight) {
    Object& handle = make("Handle");
    handle.transform().setPosition({1, 2, 3});
    Object& target = make("Target");
    attach<run::DragPlacer>(handle).target = target.ref();
    engine.input().movePointer({100, 250});
    // The drag itself has no movement, so the placement can only come from where the pointer
    // stands.
    engine.queueUiEvent({UiEvent::Kind::Drag, handle.ref(), {0, 0}});
    frames(1);
    const Vec3 at = target.transform().position();
    EXPECT_FLOAT_EQ(at.x, 1);
    EXPECT_FLOAT_EQ(at.y, 2);
    // The handle's z of 3 plus the pointer's height of 250. The pointer's x of 100 must not show
    // up anywhere; x and y are the handle's own.
    EXPECT_FLOAT_EQ(at.z, 253);
}

TEST_F(SteeringTest, PointerFollowerMovesOnlyWhileHeldAfterEntering) {
    Object& camera = make("Camera");
    platform::Camera lens;
    lens.main = true;
    camera.addCamera(lens);
    camera.transform().setPosition({0, 0, -10});
    Object& follower = make("Follower");
    auto& follow = attach<run::PointerFollower>(follower);
    follow.closingRate = 6;                  // 6 x 1/60 = a tenth of the way each frame
    engine.input().movePointer({540, 480});  // right edge, middle height
    engine.input().setPointerHeld(true);
    // The pointer is held but has not entered the follower yet, so these three frames must not
    // move it.
    frames(3);
    EXPECT_FLOAT_EQ(follower.transform().position().x, 0);
    engine.queueUiEvent({UiEvent::Kind::PointerEnter, follower.ref()});
    frames(1);
    const float first = follower.transform().position().x;
    EXPECT_GT(first, 0);
    engine.queueUiEvent({UiEvent::Kind::PointerExit, follower.ref()});
    frames(1);
    EXPECT_GT(follower.transform().position().x, first);  // held: the exit does not let go
    // Release comes before the second exit, because an exit lets go only when the pointer is up.
    engine.input().setPointerHeld(false);
    engine.queueUiEvent({UiEvent::Kind::PointerExit, follower.ref()});
    frames(1);
    // Holding again without a new enter must not resume the following.
    engine.input().setPointerHeld(true);
    const float stopped = follower.transform().position().x;
    frames(2);
    EXPECT_FLOAT_EQ(follower.transform().position().x, stopped);
    EXPECT_FLOAT_EQ(follower.transform().position().z, 0);
}

class JoystickTest : public SteeringTest {
protected:
    // Base classes are constructed before members, so the fixture's make can already be used in
    // this initialiser.
    Object& stick = make("Stick");
    void SetUp() override {
        stick.setUi(platform::UiElement(platform::Joystick{}, platform::RectLayout{}));
    }
    // The handle stays where it is put until the next push, so one call lasts over several frames.
    void push(float x, float y) { stick.ui()->as<platform::Joystick>()->setHandle({x, y}); }
};

TEST_F(JoystickTest, LookCameraAccumulatesTheVerticalValue) {
    Object& o = make("Camera");
    o.transform().setPosition({5, 6, 100});
    attach<run::JoystickDolly>(o, {{"speed", 2000.0f}, {"joystick", stick}});
    push(0, 0.5f);
    // Each frame adds 0.5 x 2000 = 1000, whatever the frame time. The starting z of 100 leaves no
    // trace, since z is computed afresh from the sum; x and y are kept.
    frames(2);  // moveZ 2000: z = 2000 / 4000 + 4
    const Vec3 at = o.transform().position();
    EXPECT_FLOAT_EQ(at.x, 5);
    EXPECT_FLOAT_EQ(at.y, 6);
    EXPECT_FLOAT_EQ(at.z, 4.5f);
}

TEST_F(JoystickTest, LookCamera1SetsTheHeadingFromTheHorizontalValue) {
    Object& o = make("Camera");
    attach<run::JoystickTurn>(o, {{"speed", 40.0f}, {"joystick", stick}});
    push(-0.5f, 0);
    frames(1);
    EXPECT_NEAR(heading(o), -20, 1e-3f);
    // Centring the stick brings the heading back from -20 to 0: it is set from the current value
    // each frame, not summed as the dolly's is.
    push(0, 0);
    frames(1);
    EXPECT_NEAR(heading(o), 0, 1e-3f);
}

TEST_F(JoystickTest, AMissingJoystickReadsAsCentred) {
    Object& o = make("Camera");
    // The object wired here exists but has no UI element, so the script finds no joystick to read
    // and must carry on with zero.
    attach<run::JoystickTurn>(o, {{"speed", 40.0f}, {"joystick", make("NotAStick")}});
    frames(1);
    EXPECT_NEAR(heading(o), 0, 1e-3f);
}

TEST_F(SteeringTest, TiltTurnsAboutTheOwnXAxisEachFrame) {
    Object& o = make("Board");
    attach<run::TiltPitch>(o);
    engine.input().setAcceleration({0, 2, 0});
    // The y acceleration of 2 adds 2 degrees in each frame, 6 after three, with no scaling by
    // frame time.
    frames(3);
    EXPECT_NEAR(o.transform().localEulerAngles().x, 6, 1e-3f);
}

}  // namespace
}  // namespace run_test
