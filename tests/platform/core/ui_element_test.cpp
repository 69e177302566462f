// The UI controls as plain state: slider values and their event, click listeners, anchored
// rectangles and the joystick's handle.
#include "platform/core/ui_element.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "support/fixture.h"

namespace {

using platform::Rect;
using platform::RectLayout;
using platform::Slider;
using platform::Vec2;

class UiTest : public testing_support::Fixture {};

// One slider row: the range, the value given to setValue and the value expected afterwards. Rows
// that expect 0 also expect no event, because a new slider already stands at 0.
struct SliderCase {
    const char* what;
    float min, max;
    bool wholeNumbers;
    float set;
    float value;  // after setValue
};

const SliderCase kSliderCases[] = {
    {"inside the range", -40, 40, false, 12.5f, 12.5f},
    {"above the range", -40, 40, false, 99, 40},
    {"below the range", -40, 40, false, -99, -40},
    {"a range given upside down", 40, -40, false, 50, 40},
    {"not a number", -40, 40, false, NAN, 0},
    {"whole numbers: a fraction", 0, 10, true, 3.7f, 4},
    {"whole numbers: a half goes to the even 2", 0, 10, true, 2.5f, 2},
    {"whole numbers: a half goes to the even 4", 0, 10, true, 3.5f, 4},
    {"whole numbers: a negative half", -10, 10, true, -2.5f, -2},
};

TEST_F(UiTest, SliderValuesAreClampedAndRoundedAndFireOnlyWhenTheyChange) {
    for (const auto& c : kSliderCases) {
        Slider s;
        s.min = c.min;
        s.max = c.max;
        s.wholeNumbers = c.wholeNumbers;
        std::vector<float> heard;
        // The listener needs a living owner to be called at all, so each row makes an object for
        // it.
        s.onValueChanged.push_back({make("owner").ref(), [&](float v) { heard.push_back(v); }});
        s.setValue(c.set);
        // Exact comparison works here: the expected values are whole numbers or 12.5, which a
        // float holds without error.
        EXPECT_EQ(s.value, c.value) << c.what;
        EXPECT_EQ(heard.size(), c.value == 0 ? 0u : 1u) << c.what;  // 0 is where it stood
        s.setValue(c.set);
        EXPECT_EQ(heard.size(), c.value == 0 ? 0u : 1u) << c.what << ": set again";
    }
}

TEST_F(UiTest, ListenersWhoseOwnerIsGoneAreSkippedAndDropped) {
    platform::ObjectRef gone = make("gone").ref();
    platform::ObjectRef kept = make("kept").ref();
    int calls = 0, goneCalls = 0;
    platform::ClickEvent click;
    click.addListener(kept, [&] { ++calls; });
    click.addListener(gone, [&] { ++goneCalls; });
    Slider s;
    s.onValueChanged.push_back({gone, [&](float) { ++goneCalls; }});
    // Destroyed at once rather than at the end of a frame, so the owner is already gone when the
    // two events fire below.
    engine.destroyImmediate(*gone.get());
    click.invoke();
    s.setValue(0.5f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(goneCalls, 0);
    // Firing an event also removes listeners whose owner is gone: one of the two stays on the
    // click event, and the slider's list ends up empty.
    EXPECT_EQ(click.size(), 1u);
    EXPECT_TRUE(s.onValueChanged.empty());
}

TEST_F(UiTest, AListenerAddedDuringAClickHearsOnlyTheNextOne) {
    platform::ObjectRef owner = make("owner").ref();
    platform::ClickEvent click;
    int late = 0;
    // Each click adds another inner listener. The first click adds one that stays silent; the
    // second runs that one and adds another, so late reaches 1 and not 2.
    click.addListener(owner, [&] { click.addListener(owner, [&] { ++late; }); });
    click.invoke();
    EXPECT_EQ(late, 0);
    click.invoke();
    EXPECT_EQ(late, 1);
}

struct LayoutCase {
    const char* what;
    RectLayout layout;
    float scale;
    Rect expected;
};

// Each layout gives the lower and upper anchors, then the lower and upper offsets. Centred: 0.5 *
// 1000 - 80 = 420 and 0.5 * 1920 - 30 = 930. Stretched: the top edge is 0.2 * 1920 - 10 = 374,
// which leaves a height of 364 above 10. Scaled: the offset -50 counts double, so y is 1920 - 100
// = 1820. Inside out: the lower corner (510, 970) is kept and the negative size becomes 0.
const LayoutCase kLayoutCases[] = {
    {"centred with a fixed size",
     {{0.5f, 0.5f}, {0.5f, 0.5f}, {-80, -30}, {80, 30}},
     1,
     {420, 930, 160, 60}},
    {"stretched along the bottom",
     {{0, 0}, {1, 0.2f}, {10, 10}, {-10, -10}},
     1,
     {10, 10, 980, 364}},
    {"offsets follow the canvas scale",
     {{0, 1}, {0, 1}, {0, -50}, {100, 0}},
     2,
     {0, 1820, 200, 100}},
    {"a rectangle turned inside out has no size",
     {{0.5f, 0.5f}, {0.5f, 0.5f}, {10, 10}, {-10, -10}},
     1,
     {510, 970, 0, 0}},
};

TEST(UiRect, AnchorsAreFractionsOfTheParentAndOffsetsScaledPixels) {
    const Rect parent{0, 0, 1000, 1920};
    for (const auto& c : kLayoutCases) {
        const Rect r = c.layout.resolve(parent, c.scale);
        EXPECT_NEAR(r.x, c.expected.x, 1e-3f) << c.what;
        EXPECT_NEAR(r.y, c.expected.y, 1e-3f) << c.what;
        EXPECT_NEAR(r.width, c.expected.width, 1e-3f) << c.what;
        EXPECT_NEAR(r.height, c.expected.height, 1e-3f) << c.what;
    }
}

TEST(UiJoystick, TheHandleStaysWithinTheRimAndRestsInsideTheDeadZone) {
    platform::Joystick j;
    j.setHandle({0.3f, -0.4f});
    EXPECT_FLOAT_EQ(j.horizontal, 0.3f);
    EXPECT_FLOAT_EQ(j.vertical, -0.4f);
    j.setHandle({3, 4});  // beyond the rim: on it, same direction
    // The handle (3, 4) has length 5, so dividing by it gives (0.6, 0.8). Clamping each axis by
    // itself would give (1, 1) and change the direction.
    EXPECT_FLOAT_EQ(j.horizontal, 0.6f);
    EXPECT_FLOAT_EQ(j.vertical, 0.8f);
    j.setHandle({0.01f, 0.02f});
    // At a length of about 0.022 the handle counts as resting, and both axes become exactly 0.
    EXPECT_EQ(j.horizontal, 0);
    EXPECT_EQ(j.vertical, 0);
    j.setHandle({1, 0});
    j.release();
    EXPECT_EQ(j.horizontal, 0);
}

}  // namespace
