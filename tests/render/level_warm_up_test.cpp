// A new level is made ready before its first frame: every program and texture it holds, shown or
// not, is made then, so no later frame of it has to (a software GPU stalls a frame on each), and
// the first frame's picture is the one a later frame draws of the same moment. In-process, on the
// offscreen OpenGL ES context the pictures use.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/app/headless/headless_game.h"
#include "platform/render/offscreen_context.h"
#include "platform/render/renderer.h"
#include "render_test_support.h"

namespace {

using platform::Object;
using platform::render::OffscreenContext;
using platform::render::OffscreenPicture;
using platform::render::Renderer;

constexpr int kWidth = 360, kHeight = 640;

class RenderWarmUpTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        context = OffscreenContext::create(error);
        if (!context) GTEST_SKIP() << "no offscreen OpenGL ES: " << error;
        options.saveDir = save.path();
        options.assetsDir = render_test::kTestAssets;
        headless = std::make_unique<platform::headless::HeadlessGame>(options);
        engine().setScreenSize({kWidth, kHeight});
        ASSERT_TRUE(engine().loadLevelNow(0, &error)) << error;
        for (int i = 0; i < 20; ++i) headless->game().frame(1.0 / 60);
    }

    platform::Engine& engine() { return headless->game().engine(); }

    std::string frame(Renderer& renderer) {
        OffscreenPicture picture(kWidth, kHeight);
        renderer.render(engine(), kWidth, kHeight, picture.framebuffer());
        return picture.readRgba();
    }

    // A hidden thing the level holds, drawn in a way nothing shown is: see-through, by its own
    // shader, with a texture of its own.
    Object& hiddenPickup(const std::string& shader, const std::string& texture) {
        Object& o = engine().createObject("HiddenPickup");
        auto material = std::make_shared<platform::Material>();
        material->shader = shader;
        material->texture = texture;
        material->setColor({1, 1, 0, 0.5f});
        o.addRenderer({"cylinder", material, true, true});
        o.setActive(false);
        return o;
    }

    std::unique_ptr<OffscreenContext> context;
    render_test::Scratch save;
    platform::headless::HeadlessOptions options;
    std::unique_ptr<platform::headless::HeadlessGame> headless;
};

TEST_F(RenderWarmUpTest, ALevelsFirstFrameIsThePictureALaterFrameDrawsOfTheSameMoment) {
    struct Case {
        int quality;
        float adaptive;  // the world lowered while frames are slow
    };
    const Case cases[] = {{0, 1}, {1, 1}, {2, 1}, {1, 0.6f}, {2, 0.5f}};
    const auto fonts = platform::render::findFonts({});
    for (const Case& c : cases) {
        Renderer renderer(render_test::kTestAssets, fonts);
        renderer.setQualityLevel(c.quality);
        renderer.setAdaptiveScale(c.adaptive);
        const std::string first = frame(renderer);
        const auto world = renderer.stats().world;
        const std::string again = frame(renderer);
        EXPECT_EQ(renderer.stats().world, world) << c.quality << " " << c.adaptive;
        EXPECT_TRUE(first == again) << "quality " << c.quality << ", lowered to " << c.adaptive;
    }
}

TEST_F(RenderWarmUpTest, WhatALevelHoldsHiddenIsMadeBeforeItsFirstFrameAndNeverInALaterOne) {
    hiddenPickup("Unlit", "Checkerboard-big");
    hiddenPickup("Standard", "Grid-lines");
    const auto fonts = platform::render::findFonts({});
    for (int quality = 0; quality < 3; ++quality) {
        Renderer renderer(render_test::kTestAssets, fonts);
        renderer.setQualityLevel(quality);
        frame(renderer);
        EXPECT_GT(renderer.stats().programsBuilt, 0) << quality;
        EXPECT_GT(renderer.stats().texturesMade, 0) << quality;
        engine().forEachObject([](Object& o) {
            if (o.name() == "HiddenPickup") o.setActive(true);
        });
        frame(renderer);
        EXPECT_EQ(renderer.stats().programsBuilt, 0) << "quality " << quality;
        EXPECT_EQ(renderer.stats().texturesMade, 0) << "quality " << quality;
        engine().forEachObject([](Object& o) {
            if (o.name() == "HiddenPickup") o.setActive(false);
        });
    }
}

TEST_F(RenderWarmUpTest, AReloadedLevelIsMadeReadyAgain) {
    const auto fonts = platform::render::findFonts({});
    Renderer renderer(render_test::kTestAssets, fonts);
    frame(renderer);
    frame(renderer);
    // A reload of the same level builds nothing new, but what a hidden object added since
    // needs is made before the reloaded level's first frame.
    std::string error;
    ASSERT_TRUE(engine().loadLevelNow(0, &error)) << error;
    hiddenPickup("Unlit", "Checkerboard-big");
    frame(renderer);
    EXPECT_GT(renderer.stats().programsBuilt + renderer.stats().texturesMade, 0);
    engine().forEachObject([](Object& o) {
        if (o.name() == "HiddenPickup") o.setActive(true);
    });
    frame(renderer);
    EXPECT_EQ(renderer.stats().programsBuilt, 0);
    EXPECT_EQ(renderer.stats().texturesMade, 0);
}

}  // namespace
