// Which point lights a camera draws with, and how they reach the shaders.
#include "platform/render/point_lights.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform::render {
namespace {

// The colour is derived from x so that it identifies its light: x = 5 gives 5, 10, 15. A colour
// paired with the wrong position is then noticed.
PointLight lightAt(float x, float range = 10) {
    return {{x, 0, 0}, {x, 2 * x, 3 * x, 1}, range};
}

TEST(NearestLights, TheNearestToTheEyeAreChosenNearestFirst) {
    struct Case {
        const char* what;
        std::vector<float> lightsAtX;
        float eyeX;
        std::vector<float> chosenX;
    };
    // In the last case the eye is at 11, so the distances are 11, 1, 0.5, 19, 20 and 2; the four
    // smallest, in order, belong to 11.5, 10, 13 and 0.
    const Case cases[] = {
        {"none", {}, 0, {}},
        {"fewer than the shaders take: all of them", {5, -2}, 0, {-2, 5}},
        {"more: the four nearest", {9, 1, -7, 3, -2, 20}, 0, {1, -2, 3, -7}},
        {"nearest to where the eye is, not to the origin",
         {0, 10, 11.5f, 30, 31, 13},
         11,
         {11.5f, 10, 13, 0}},
    };
    for (const Case& c : cases) {
        std::vector<PointLight> lights;
        for (float x : c.lightsAtX) lights.push_back(lightAt(x));
        const NearestLights chosen = nearestLights(lights, {c.eyeX, 0, 0});
        ASSERT_EQ(chosen.count, static_cast<int>(c.chosenX.size())) << c.what;
        for (std::size_t i = 0; i < c.chosenX.size(); ++i) {
            const float x = c.chosenX[i];
            // Positions are packed four floats to a light, with the range in the fourth, while
            // colours take three, hence the different strides.
            EXPECT_EQ(chosen.position[4 * i], x) << c.what << ", light " << i;
            EXPECT_EQ(chosen.position[4 * i + 3], 10) << c.what << ", range of light " << i;
            // Each light's colour stays with its position.
            EXPECT_EQ(chosen.color[3 * i + 1], 2 * x) << c.what << ", light " << i;
        }
    }
}

TEST(NearestLights, ALightWithoutRangeStillHasOneTheShadersCanDivideBy) {
    for (float range : {0.0f, -3.0f}) {
        const NearestLights chosen = nearestLights({lightAt(1, range)}, {});
        // A light with a zero or negative range is still counted, not dropped.
        ASSERT_EQ(chosen.count, 1);
        EXPECT_GT(chosen.position[3], 0) << "range " << range;
    }
}

}  // namespace
}  // namespace platform::render
