/*
 * Feeds mouse, touch and steering-key input to a pointer router and checks which handler calls,
 * control values and mouse axes come of it. The tests build controls on a canvas, call frame() to
 * lay them out, and pass that layout to the router with each pointer event. A button's pressed
 * flag and a joystick's position change during the router call itself, while handler calls show up
 * in a shared journal once an engine frame has run. The last test checks the projection from world
 * to screen without a router.
 */
#include "platform/input/pointer_router.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../ui/ui_test_support.h"
#include "platform/core/script.h"

namespace {

using platform::Button;
using platform::Object;
using platform::PointerRouter;
using platform::UiLayout;
using platform::Vec2;
using ui_test::canvas;
using ui_test::control;
using ui_test::rect;

// Writes every pointer handler call into a shared journal.
class Journal : public platform::Script {
public:
    // Not owned: it points at the fixture's vector. note() dereferences it unchecked, so listen()
    // sets it before the script is woken.
    std::vector<std::string>* events = nullptr;
    void onClick() override { note("click"); }
    void onDrag() override { note("drag"); }
    void onPointerDown() override { note("down"); }
    void onPointerUp() override { note("up"); }
    void onPointerEnter() override { note("enter"); }
    void onPointerExit() override { note("exit"); }

private:
    void note(const std::string& what) { events->push_back(object().name() + ":" + what); }
};

class PointerRouterTest : public ::testing::Test {
protected:
    platform::Engine engine;
    std::vector<std::string> events;
    // Declared after the engine it is built on, so it is constructed later and destroyed first.
    PointerRouter router{engine};
    UiLayout layout;
    Object* root = nullptr;

    void SetUp() override { root = &canvas(engine); }

    Object& button(const std::string& name, float x, float y) {
        // A square of 100 by 100 whose lower left corner is (x, y): a button at (0, 0) has its
        // middle at (50, 50).
        auto& o =
            control(engine, name, Button{}, rect({0, 0}, {0, 0}, {x, y}, {x + 100, y + 100}), root);
        listen(o);
        return o;
    }
    void listen(Object& o) {
        auto& j =
            static_cast<Journal&>(engine.addScript(o, "journal", std::make_unique<Journal>()));
        j.events = &events;
        engine.awake(j);
    }
    // The layout is rebuilt first, so router calls made after this see the controls as they stood
    // when the frame began. A press held across one call of this gives one drag.
    void frame() {
        layout.build(engine, {540, 960});
        router.beforeFrame();
        engine.frame(1.0 / 60);
    }
    // Empties the journal as it hands it over, so a second take() in a test sees just the calls
    // made since the first.
    std::vector<std::string> take() { return std::exchange(events, {}); }
};

TEST_F(PointerRouterTest, UpOnTheButtonItWentDownOnClicksIt) {
    auto& ok = button("Ok", 0, 0);
    frame();
    router.pointerDown({50, 50}, layout);
    EXPECT_TRUE(ok.ui()->as<Button>()->pressed);
    frame();
    // (60, 40) is still inside the button, so the release clicks. The press spanned one frame()
    // and gave one drag; the frame after the release gives none, and no exit follows because the
    // mouse stays over the button.
    router.pointerUp({60, 40}, layout);
    EXPECT_FALSE(ok.ui()->as<Button>()->pressed);
    frame();
    EXPECT_EQ(take(),
              (std::vector<std::string>{"Ok:enter", "Ok:down", "Ok:drag", "Ok:up", "Ok:click"}));
}

TEST_F(PointerRouterTest, LettingGoElsewhereOrOnADisabledButtonDoesNotClick) {
    auto& a = button("A", 0, 0);
    button("B", 200, 0);
    frame();
    router.pointerDown({50, 50}, layout);
    // Leaves A and enters B with the press still belonging to A: A gets the up, B gets neither
    // down nor up, and nobody is clicked. No frame runs while the press is held, so there is no
    // drag either.
    router.pointerMove({250, 50}, layout);
    router.pointerUp({250, 50}, layout);
    frame();
    EXPECT_EQ(take(), (std::vector<std::string>{"A:enter", "A:down", "A:exit", "B:enter", "A:up"}));
    a.ui()->as<Button>()->interactable = false;
    router.pointerMove({50, 50}, layout);
    router.pointerDown({50, 50}, layout);
    router.pointerUp({50, 50}, layout);
    frame();
    const auto seen = take();
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "A:click"), 0);
    // A button that is not interactable still receives its up; just the click is withheld.
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "A:up"), 1);
}

TEST_F(PointerRouterTest, AHeldPressDragsEveryFrameWithThePointersMovementAsTheMouseAxes) {
    auto& pad = button("Pad", 0, 0);
    float seenX = 0;
    struct AxisReader : platform::Script {
        float* seen = nullptr;
        void onDrag() override { *seen += input().axis("Mouse X"); }
    };
    auto& reader =
        static_cast<AxisReader&>(engine.addScript(pad, "reader", std::make_unique<AxisReader>()));
    reader.seen = &seenX;
    router.pointerMove({10, 10}, layout);
    frame();
    router.pointerDown({10, 10}, layout);
    // The pointer goes from x = 10 to 110 in five steps of 20, one per frame, which adds up to the
    // 100 pixels expected below. The last step is outside the pad, yet the held press still drags
    // it. The two frames after the release must add no sixth drag.
    for (int i = 1; i <= 5; ++i) {
        router.pointerMove({10 + 20.0f * i, 10}, layout);
        frame();
    }
    router.pointerUp({110, 10}, layout);
    frame();
    frame();
    const auto seen = take();
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "Pad:drag"), 5);
    EXPECT_NEAR(seenX, 100 * platform::Input::kAxisPerPixel, 1e-4f);
}

// A finger lifted in one place and put down in another has not moved across the screen.
TEST_F(PointerRouterTest, ATouchDownIsNotAMovementButADragAfterItIs) {
    auto& pad = button("Pad", 300, 300);
    float seenX = 0;
    struct AxisReader : platform::Script {
        float* seen = nullptr;
        void onDrag() override { *seen += input().axis("Mouse X"); }
    };
    auto& reader =
        static_cast<AxisReader&>(engine.addScript(pad, "reader", std::make_unique<AxisReader>()));
    reader.seen = &seenX;
    router.pointerDown({10, 10}, layout, true);
    router.pointerUp({10, 10}, layout, true);
    frame();
    // The finger lands 310 pixels to the right of where the last one lifted. The drag of the next
    // frame has to read 0 on the axis, not that jump.
    router.pointerDown({320, 320}, layout, true);
    frame();
    EXPECT_FLOAT_EQ(seenX, 0);
    router.pointerMove({340, 320}, layout);
    frame();
    EXPECT_NEAR(seenX, 20 * platform::Input::kAxisPerPixel, 1e-4f);
    EXPECT_EQ(engine.input().pointerPosition(), (Vec2{340, 320}));
}

TEST_F(PointerRouterTest, ATouchEntersOnDownAndExitsOnUp) {
    button("Ok", 0, 0);
    frame();
    router.pointerDown({50, 50}, layout, true);
    router.pointerUp({50, 50}, layout, true);
    frame();
    EXPECT_EQ(take(),
              (std::vector<std::string>{"Ok:enter", "Ok:down", "Ok:up", "Ok:click", "Ok:exit"}));
}

TEST_F(PointerRouterTest, LeavingTheWindowExitsWhatThePointerWasOverUnlessAPressGoesOn) {
    button("Ok", 0, 0);
    frame();
    router.pointerMove({50, 50}, layout);
    router.pointerDown({50, 50}, layout);
    router.leave();  // dragging out of the window: the press keeps its object
    frame();
    router.pointerUp({50, 50}, layout);
    // With the press over, this second leave() gives the exit that the first one held back.
    router.leave();
    frame();
    EXPECT_EQ(take(), (std::vector<std::string>{"Ok:enter", "Ok:down", "Ok:drag", "Ok:up",
                                                "Ok:click", "Ok:exit"}));
}

TEST_F(PointerRouterTest, SliderDragsSetItsValueAndSteeringKeysMoveIt) {
    platform::Slider s;
    s.min = -40;
    s.max = 40;
    auto& steer = control(engine, "Steer", s, rect({0, 0}, {0, 0}, {0, 0}, {400, 50}), root);
    std::vector<float> values;
    auto* slider = steer.ui()->as<platform::Slider>();
    slider->onValueChanged.push_back({steer.ref(), [&](float v) { values.push_back(v); }});
    frame();
    // 300 of 400 pixels is 0.75 of the track, and -40 + 0.75 * 80 = 20. The later move to 500
    // clamps to 40. Holding still and letting go change nothing, so exactly two values are
    // reported.
    router.pointerDown({300, 25}, layout);
    frame();
    router.pointerMove({500, 25}, layout);  // past the end: clamped
    frame();
    router.pointerUp({500, 25}, layout);
    frame();
    EXPECT_EQ(values, (std::vector<float>{20, 40}));
    router.steer(-1, 0.1f, layout);
    frame();
    EXPECT_LT(slider->value, 40);
}

// Held, a steering key turns slowly at first and faster the longer it is held, so that a tap
// turns a few degrees and a short hold does not reach full lock.
TEST_F(PointerRouterTest, SteeringKeysTurnGraduallyTheLongerTheyAreHeld) {
    platform::Slider s;
    s.min = -40;
    s.max = 40;
    auto& steer = control(engine, "Steer", s, rect({0, 0}, {0, 0}, {0, 0}, {400, 50}), root);
    auto* slider = steer.ui()->as<platform::Slider>();
    frame();
    const auto hold = [&](float direction, float seconds) {
        // Runs whole frames: 0.12 s takes 8 steps and 0.4 s takes 24. The small margin keeps
        // rounding in the summed t from adding a 25th step.
        for (float t = 0; t < seconds - 1e-4f; t += 1.0f / 60) {
            router.steer(direction, 1.0f / 60, layout);
            frame();
        }
        router.steer(0, 1.0f / 60, layout);  // let go
        frame();
    };
    hold(1, 0.12f);  // a tap
    EXPECT_GT(slider->value, 1.5f);
    EXPECT_LT(slider->value, 5);
    const float tap = slider->value;
    hold(-1, 0.12f);  // the same tap the other way undoes it
    EXPECT_NEAR(slider->value, 0, 0.3f);
    hold(1, 0.4f);
    EXPECT_LT(slider->value, 0.5f * 40);  // no full lock in 0.4 s
    // 24 steps are three times the tap's 8, so turning at a constant speed would give about 3 *
    // tap. Exceeding that shows the speed grows while the key is held.
    EXPECT_GT(slider->value, 3 * tap);    // a hold builds up faster than taps
    hold(1, 1.5f);
    EXPECT_FLOAT_EQ(slider->value, 40);
}

TEST_F(PointerRouterTest, JoystickFollowsTheHeldPointerAndCentresOnRelease) {
    auto& stick = control(engine, "Stick", platform::Joystick{},
                          rect({0, 0}, {0, 0}, {0, 0}, {200, 200}), root);
    auto* j = stick.ui()->as<platform::Joystick>();
    frame();
    // The stick's centre is (100, 100) and its radius 100, so 50 pixels to the right gives 0.5.
    // The value is there at once, without a frame.
    router.pointerDown({150, 100}, layout);
    EXPECT_FLOAT_EQ(j->horizontal, 0.5f);
    router.pointerMove({100, 400}, layout);  // far above: one full radius up
    EXPECT_FLOAT_EQ(j->vertical, 1);
    router.pointerUp({100, 400}, layout);
    EXPECT_FLOAT_EQ(j->horizontal, 0);
    EXPECT_FLOAT_EQ(j->vertical, 0);
}

// The window hands the router the layout of the last frame drawn, which may name objects
// destroyed since: they take no events, and what they covered can be pressed.
TEST_F(PointerRouterTest, ObjectsDestroyedSinceTheLayoutWasMadeAreNotReached) {
    button("Under", 0, 0);
    auto& over = button("Over", 0, 0);
    auto& steer = control(engine, "Steer", platform::Slider{},
                          rect({0, 0}, {0, 0}, {0, 300}, {400, 350}), root);
    frame();
    // This press lands on Over, which lies on top. Over dies before the next frame, so its enter
    // and down never reach the journal, and the release at (60, 60) does not click Under, which
    // was not pressed.
    router.pointerDown({50, 50}, layout);
    engine.destroyImmediate(over);
    router.pointerMove({60, 60}, layout);
    router.pointerUp({60, 60}, layout);
    engine.destroyImmediate(steer);
    router.steer(1, 0.1f, layout);
    // Presses where the destroyed slider was: nothing is hit there, so all it causes is the exit
    // from Under.
    router.pointerDown({200, 320}, layout);
    router.pointerUp({200, 320}, layout);
    router.pointerDown({50, 50}, layout);
    router.pointerUp({50, 50}, layout);
    frame();
    EXPECT_EQ(take(), (std::vector<std::string>{"Under:enter", "Under:exit", "Under:enter",
                                                "Under:down", "Under:up", "Under:click"}));
}

TEST_F(PointerRouterTest, AwayFromTheUiTheNearestTriggerVolumeUnderThePointerIsHit) {
    auto& cam = engine.createObject("Camera");
    cam.addCamera({}).main = true;
    engine.setScreenSize({540, 960});
    // Both boxes lie on the line through the middle of the screen. Far is created first, so taking
    // the first collider found would pick the wrong one.
    for (auto [name, z] : {std::pair{"Far", 20.0f}, {"Near", 10.0f}}) {
        auto& o = engine.createObject(name);
        o.transform().setPosition({0, 0, z});
        o.setCollider({});
        listen(o);
    }
    frame();
    router.pointerDown({270, 480}, layout);
    router.pointerUp({270, 480}, layout);
    router.pointerDown({5, 5}, layout);  // nothing there
    router.pointerUp({5, 5}, layout);
    frame();
    EXPECT_EQ(take(),
              (std::vector<std::string>{"Near:enter", "Near:down", "Near:up", "Near:exit"}));
}

}  // namespace

namespace {

// The scenario player presses scene objects where the camera shows them.
TEST(WorldToScreenPoint, UndoesScreenToWorldAndSeesNothingBehindTheCamera) {
    platform::Engine engine;
    EXPECT_FALSE(platform::worldToScreenPoint(engine, {0, 0, 5}));  // no camera
    auto& cam = engine.createObject("Camera");
    cam.addCamera({}).main = true;
    cam.transform().setPosition({1, 2, -3});
    cam.transform().setEulerAngles({15, 30, 0});
    engine.setScreenSize({540, 960});
    // The third number is the depth in front of the camera. The camera is moved and turned so that
    // a mistake in either part shows up in the round trip.
    for (const platform::Vec3 screen : {platform::Vec3{270, 480, 10}, {10, 900, 4}, {530, 5, 50}}) {
        const auto back = platform::worldToScreenPoint(engine, engine.screenToWorldPoint(screen));
        ASSERT_TRUE(back);
        EXPECT_NEAR(back->x, screen.x, 1e-2f);
        EXPECT_NEAR(back->y, screen.y, 1e-2f);
    }
    // Five units straight back from the camera. A perspective division by a negative depth would
    // still yield a screen position, so the empty result has to come from a check of the depth.
    const platform::Vec3 behind = cam.transform().position() - cam.transform().forward() * 5.0f;
    EXPECT_FALSE(platform::worldToScreenPoint(engine, behind));
}

}  // namespace
