#include "platform/core/input.h"

#include <gtest/gtest.h>

namespace {

// The front end moves the pointer between frames; scripts read that movement in the next frame.
TEST(Input, PointerMovementBetweenFramesIsTheNextFramesDeltaAndAxes) {
    platform::Input input;
    input.movePointer({100, 100});
    input.beginFrame();
    input.movePointer({130, 90});
    input.movePointer({150, 80});
    input.beginFrame();
    EXPECT_EQ(input.pointerPosition(), (platform::Vec2{150, 80}));
    EXPECT_EQ(input.pointerDelta(), (platform::Vec2{50, -20}));
    EXPECT_FLOAT_EQ(input.axis("Mouse X"), 50 * platform::Input::kAxisPerPixel);
    EXPECT_FLOAT_EQ(input.axis("Mouse Y"), -20 * platform::Input::kAxisPerPixel);
    input.addPointerDelta({3, 4});  // a drag event during the frame adds to it
    EXPECT_EQ(input.pointerDelta(), (platform::Vec2{53, -16}));
    input.beginFrame();
    EXPECT_EQ(input.pointerDelta(), (platform::Vec2{0, 0}));
}

}  // namespace
