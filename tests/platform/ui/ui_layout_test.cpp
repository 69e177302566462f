#include "platform/ui/ui_layout.h"

#include <gtest/gtest.h>

#include "ui_test_support.h"

namespace {

using platform::Button;
using platform::canvasScale;
using platform::Label;
using platform::Panel;
using platform::UiLayout;
using platform::Vec2;
using ui_test::canvas;
using ui_test::control;
using ui_test::rect;

// The scale is the expected result for that size.
struct Screen {
    Vec2 size;
    float scale;
};

class CanvasScaleTest : public ::testing::TestWithParam<Screen> {};

// The smaller of the two side ratios wins. For 1920 by 1080 they are 1920/540 = 3.56 and 1080/960
// = 1.125; taking the larger would push the height far off the screen. The small margins allow for
// float rounding.
TEST_P(CanvasScaleTest, TheReferenceSizeFitsInsideTheScreen) {
    const auto [size, expected] = GetParam();
    const float s = canvasScale({540, 960}, size);
    EXPECT_NEAR(s, expected, 1e-4f);
    EXPECT_LE(540 * s, size.x + 1e-3f);
    EXPECT_LE(960 * s, size.y + 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Screens, CanvasScaleTest,
                         ::testing::Values(Screen{{540, 960}, 1}, Screen{{1080, 1920}, 2},
                                           Screen{{1080, 2400}, 2}, Screen{{1920, 1080}, 1.125f},
                                           Screen{{270, 960}, 0.5f}));

TEST(CanvasScale, AnEmptyScreenKeepsTheAuthoredScale) {
    // The side ratios would give a scale of 0 here.
    EXPECT_FLOAT_EQ(canvasScale({540, 960}, {0, 0}), 1);  // a minimised window
}

// A slider capped by the screen's shorter side measures the same under the finger whichever way
// the phone is held, centred where its anchors put it.
TEST(UiLayout, AWidthCappedByTheShorterSideIsTheSameInPortraitAndLandscape) {
    platform::Engine engine;
    auto& c = canvas(engine);
    auto r = rect({0.08f, 0}, {0.92f, 0}, {0, 40}, {0, 110});
    r.maxWidthOfShortSide = 0.84f;
    control(engine, "Steer", platform::Slider{}, r, &c);
    const auto widthOn = [&](Vec2 screen) {
        UiLayout layout;
        layout.build(engine, screen);
        const auto* steer = layout.find(engine.findByName("Steer")->ref());
        EXPECT_NEAR(steer->rect.x + steer->rect.width / 2, screen.x / 2, 1e-3f);
        return steer->rect.width;
    };
    EXPECT_NEAR(widthOn({1071, 2379}), 0.84f * 1071, 1e-2f);  // portrait: the anchors' span
    EXPECT_NEAR(widthOn({2379, 1071}), 0.84f * 1071, 1e-2f);  // landscape: capped
}

// Anchored to a corner, a control keeps its distance from that corner in canvas units and stays
// whole on screens of every shape.
TEST(UiLayout, AnchoredControlsFollowTheirCornerOnAnyScreen) {
    platform::Engine engine;
    auto& c = canvas(engine);
    // Both anchors sit at the (1, 1) corner, so the size comes from the offsets alone: 80 units
    // square, 24 from the corner. At 1920 by 1080 the scale is 1.125, which puts the right edge at
    // 1920 - 27 = 1893 and makes it 90 wide.
    control(engine, "Pause", Button{}, rect({1, 1}, {1, 1}, {-104, -104}, {-24, -24}), &c);
    // Anchored across the full width, so it stretches: the screen's width less 40 scaled units on
    // each side. At 300 by 1200 the scale is about 0.556, which leaves about 255.6.
    control(engine, "Steer", platform::Slider{}, rect({0, 0}, {1, 0}, {40, 40}, {-40, 130}), &c);
    for (const Vec2 screen : {Vec2{540, 960}, Vec2{1920, 1080}, Vec2{300, 1200}, Vec2{2000, 400}}) {
        UiLayout layout;
        layout.build(engine, screen);
        const float s = canvasScale({540, 960}, screen);
        const auto* pause = layout.find(engine.findByName("Pause")->ref());
        const auto* steer = layout.find(engine.findByName("Steer")->ref());
        ASSERT_TRUE(pause && steer);
        EXPECT_NEAR(pause->rect.x + pause->rect.width, screen.x - 24 * s, 1e-3f);
        EXPECT_NEAR(pause->rect.y + pause->rect.height, screen.y - 24 * s, 1e-3f);
        EXPECT_NEAR(pause->rect.width, 80 * s, 1e-3f);
        EXPECT_GE(pause->rect.x, 0);
        EXPECT_NEAR(steer->rect.width, screen.x - 80 * s, 1e-3f);
        EXPECT_GT(steer->rect.width, 0);
    }
}

TEST(UiLayout, GroupsWithoutUiPassTheirRectOnAndInactiveOnesAreLeftOut) {
    platform::Engine engine;
    auto& c = canvas(engine);
    auto& box = control(engine, "Box", Panel{}, rect({0, 0}, {0, 0}, {100, 100}, {300, 200}), &c);
    // Has no UI part and so no rect of its own; the text inside must be laid out against the box,
    // from x 100 and 200 wide.
    auto& group = engine.createObject("English", &box);
    control(engine, "Text", Label{}, rect({0, 0}, {1, 1}, {0, 0}, {0, 0}), &group);
    auto& hidden = engine.createObject("Russian", &box);
    // Only the parent is switched off; the label below it must go with it.
    hidden.setActive(false);
    control(engine, "Hidden", Label{}, rect({0, 0}, {1, 1}, {0, 0}, {0, 0}), &hidden);
    UiLayout layout;
    layout.build(engine, {540, 960});
    const auto* text = layout.find(engine.findByName("Text")->ref());
    ASSERT_TRUE(text);
    EXPECT_FLOAT_EQ(text->rect.x, 100);
    EXPECT_FLOAT_EQ(text->rect.width, 200);
    EXPECT_EQ(layout.find(engine.findByName("Hidden")->ref()), nullptr);
    EXPECT_EQ(layout.items().size(), 3u);  // canvas, box, text
}

TEST(UiLayout, TheTopmostControlThatTakesThePointerIsHit) {
    platform::Engine engine;
    auto& c = canvas(engine);
    control(engine, "Under", Button{}, rect({0, 0}, {0, 0}, {0, 0}, {200, 200}), &c);
    // Made after "Under", so it lies on top where the two overlap, from 100 to 200.
    control(engine, "Over", Button{}, rect({0, 0}, {0, 0}, {100, 100}, {300, 300}), &c);
    control(engine, "Caption", Label{}, rect({0, 0}, {0, 0}, {0, 0}, {400, 400}), &c);
    auto& shield =
        control(engine, "Shield", Panel{}, rect({0, 0}, {0, 0}, {350, 350}, {450, 450}), &c);
    // Makes the panel take the pointer, which the label under it does not.
    shield.ui()->setBlocksPointer(true);
    UiLayout layout;
    layout.build(engine, {540, 960});
    // A point that only the canvas covers, such as (500, 900), has no hit and gives "(none)".
    auto hitName = [&](Vec2 p) {
        const auto* item = layout.hit(p);
        return item ? item->object->name() : std::string("(none)");
    };
    EXPECT_EQ(hitName({50, 50}), "Under");
    EXPECT_EQ(hitName({150, 150}), "Over");  // a label over it does not take the pointer
    EXPECT_EQ(hitName({380, 380}), "Shield");
    EXPECT_EQ(hitName({500, 900}), "(none)");
}

// In landscape a canvas made for portrait draws its controls at less than half their size; a
// finger still takes each one within its reach (a share of the shorter side), but never takes a
// control from its neighbour's drawn area, and never one hidden under a panel.
TEST(UiLayout, AFingerTakesASmallControlWithinItsReachButNotFromANeighbourOrUnderAPanel) {
    platform::Engine engine;
    auto& c = canvas(engine);
    // At 2379 x 1071 pixels the 540 x 960 canvas is drawn at 1071 / 960: a 60-unit button is
    // 67 px, while a finger's reach is 0.12 x 1071 = 128.5 px.
    control(engine, "Pause", Button{}, rect({1, 1}, {1, 1}, {-90, -90}, {-30, -30}), &c);
    control(engine, "Left", Button{}, rect({0, 0}, {0, 0}, {40, 40}, {100, 100}), &c);
    control(engine, "Right", Button{}, rect({0, 0}, {0, 0}, {110, 40}, {170, 100}), &c);
    control(engine, "Hidden", Button{}, rect({0.5f, 0}, {0.5f, 0}, {-30, 40}, {30, 100}), &c);
    auto& panel =
        control(engine, "Panel", Panel{}, rect({0.5f, 0}, {0.5f, 0}, {-50, 20}, {50, 120}), &c);
    panel.ui()->setBlocksPointer(true);
    const Vec2 screen{2379, 1071};
    UiLayout layout;
    layout.build(engine, screen);
    auto hitName = [&](Vec2 p) {
        const auto* item = layout.hit(p);
        return item ? item->object->name() : std::string("(none)");
    };
    const auto& pause = layout.find(engine.findByName("Pause")->ref())->rect;
    ASSERT_LT(pause.height, 70.0f);
    const Vec2 centre{pause.x + pause.width / 2, pause.y + pause.height / 2};
    EXPECT_EQ(hitName({centre.x, pause.y - 25}), "Pause");  // just below it, within reach
    EXPECT_EQ(hitName({centre.x - 62, centre.y}), "Pause");
    EXPECT_EQ(hitName({centre.x, pause.y - 70}), "(none)");  // out of reach
    // Between two buttons 11 px apart, each takes its own side; on a drawn button, that one.
    const auto& left = layout.find(engine.findByName("Left")->ref())->rect;
    const auto& right = layout.find(engine.findByName("Right")->ref())->rect;
    const float y = left.y + left.height / 2;
    EXPECT_EQ(hitName({left.x + left.width + 2, y}), "Left");
    EXPECT_EQ(hitName({right.x - 2, y}), "Right");
    EXPECT_EQ(hitName({right.x + 1, y}), "Right");
    EXPECT_EQ(hitName({left.x + left.width - 1, y}), "Left");
    // A button under a blocking panel is not reached past the panel's edge.
    const auto& cover = layout.find(panel.ref())->rect;
    EXPECT_EQ(hitName({cover.x + cover.width / 2, cover.y + cover.height + 10}), "(none)");
    EXPECT_EQ(hitName({cover.x + cover.width / 2, cover.y + cover.height / 2}), "Panel");
}

// The pointer acts on the layout of the last frame drawn; objects destroyed since must neither be
// reached through it nor cover what lay under them.
TEST(UiLayout, AHeldLayoutForgetsObjectsThatAreGone) {
    platform::Engine engine;
    auto& c = canvas(engine);
    auto& under = control(engine, "Under", Button{}, rect({0, 0}, {0, 0}, {0, 0}, {200, 200}), &c);
    auto& over = control(engine, "Over", Button{}, rect({0, 0}, {0, 0}, {0, 0}, {200, 200}), &c);
    // Taken before the object is destroyed, because the reference "over" must not be used after
    // that.
    const platform::ObjectRef overRef = over.ref();
    UiLayout layout;
    layout.build(engine, {540, 960});
    ASSERT_EQ(layout.hit({50, 50})->object, overRef);
    engine.destroyImmediate(over);
    // If the old ref then led to this object, the held layout would report something that was not
    // there when it was built.
    engine.createObject("Newcomer", &c);  // may take the freed slot
    ASSERT_NE(layout.hit({50, 50}), nullptr);
    // Both buttons have the same rect, so with the upper one gone the hit must fall through to the
    // lower.
    EXPECT_EQ(layout.hit({50, 50})->object, under.ref());
    EXPECT_EQ(layout.find(overRef), nullptr);
    EXPECT_EQ(layout.find({}), nullptr);
    // The entry itself stays in the list until the next build, so code that walks items() has to
    // expect a null element().
    EXPECT_EQ(layout.items().back().object, overRef);
    EXPECT_EQ(layout.items().back().element(), nullptr);
}

// A fade is carried down the tree: what lies inside a half-faded panel is drawn at most half
// solid, through objects without a UI part too; it still takes the pointer.
TEST(UiLayout, OpacityMultipliesDownTheTreeAndLeavesTheHitAlone) {
    platform::Engine engine;
    auto& c = canvas(engine);
    auto& panel = control(engine, "Panel", Panel{}, rect({0, 0}, {1, 1}, {0, 0}, {0, 0}), &c);
    auto& group = engine.createObject("Group", &panel);
    auto& button = control(engine, "Button", Button{},
                           rect({0.5f, 0.5f}, {0.5f, 0.5f}, {-50, -20}, {50, 20}), &group);
    // Half of a half: the button ends at 0.25, and the group between them changes nothing.
    panel.ui()->setOpacity(0.5f);
    button.ui()->setOpacity(0.5f);
    UiLayout layout;
    layout.build(engine, {540, 960});
    EXPECT_FLOAT_EQ(layout.find(c.ref())->opacity, 1);
    EXPECT_FLOAT_EQ(layout.find(panel.ref())->opacity, 0.5f);
    EXPECT_FLOAT_EQ(layout.find(button.ref())->opacity, 0.25f);
    // Counts as 0, so the button is 0 times 0.5; unclamped it would come out at -1.5.
    panel.ui()->setOpacity(-3);  // kept within 0 to 1
    layout.build(engine, {540, 960});
    EXPECT_FLOAT_EQ(layout.find(button.ref())->opacity, 0);
    // The centre of the screen, inside the button's 220 to 320 by 460 to 500. It is now fully
    // transparent and must still be hit.
    const auto* hit = layout.hit({270, 480});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, button.ref());
}

}  // namespace
