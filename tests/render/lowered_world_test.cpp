// The world drawn smaller while frames are slow: its offscreen pictures keep their storage (making
// them anew stalls a software renderer), and what reaches the screen is the world as it would be
// drawn at that size from the start, with nothing from beyond its edge. In-process, on the
// offscreen OpenGL ES context the pictures use.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/app/headless/headless_game.h"
#include "platform/render/gl.h"
#include "platform/render/gpu_resources.h"
#include "platform/render/offscreen_context.h"
#include "platform/render/renderer.h"
#include "render_test_support.h"

namespace {

using platform::render::OffscreenContext;
using platform::render::OffscreenPicture;
using platform::render::Renderer;
using platform::render::RenderTarget;

class LoweredWorldTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        context = OffscreenContext::create(error);
        if (!context) GTEST_SKIP() << "no offscreen OpenGL ES: " << error;
    }
    std::unique_ptr<OffscreenContext> context;
};

// The colour at (x, y) of the framebuffer now bound, from the bottom left.
std::array<int, 4> pixelAt(int x, int y) {
    unsigned char p[4] = {};
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
    return {p[0], p[1], p[2], p[3]};
}

TEST_F(LoweredWorldTest, APictureKeepsItsStorageWhileItFitsAndIsMadeAnewWhenItDoesNot) {
    struct Case {
        const char* what;
        int width, height, roomWidth, roomHeight;
        bool depth;
        bool kept;
        int storageWidth, storageHeight;
    };
    // Each starts from a 540x960 picture with depth that filled its storage.
    const Case cases[] = {
        {"lowered within its room", 270, 480, 540, 960, true, true, 540, 960},
        {"lowered below half its room", 200, 350, 540, 960, true, true, 540, 960},
        {"back at its own size", 540, 960, 540, 960, true, true, 540, 960},
        {"lowered, the room not named", 432, 768, 0, 0, true, true, 540, 960},
        {"a larger screen", 600, 1000, 600, 1000, true, false, 600, 1000},
        {"a screen turned on its side", 960, 540, 960, 540, true, false, 960, 540},
        {"a screen less than half as big", 250, 400, 250, 400, true, false, 250, 400},
        {"without its depth", 540, 960, 540, 960, false, false, 540, 960},
    };
    for (const Case& c : cases) {
        RenderTarget target;
        target.ensure(540, 960, true);
        glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer());
        glViewport(0, 0, 540, 960);
        glClearColor(1, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        target.ensure(c.width, c.height, c.depth, c.roomWidth, c.roomHeight);
        EXPECT_EQ(target.width(), c.width) << c.what;
        EXPECT_EQ(target.height(), c.height) << c.what;
        EXPECT_EQ(target.storageWidth(), c.storageWidth) << c.what;
        EXPECT_EQ(target.storageHeight(), c.storageHeight) << c.what;
        EXPECT_EQ(target.source().whole(), c.width == c.storageWidth && c.height == c.storageHeight)
            << c.what;
        // Kept storage still holds what was drawn into it; new storage does not.
        glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer());
        const bool red = pixelAt(std::min(c.storageWidth, 540) - 1,
                                 std::min(c.storageHeight, 960) - 1)[0] == 255;
        EXPECT_EQ(red, c.kept) << c.what;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// A frame of the render tests' course at 540x960 drawn by `renderer`, as RGBA rows.
std::string frame(Renderer& renderer, platform::game::Game& game) {
    OffscreenPicture picture(540, 960);
    renderer.render(game.engine(), 540, 960, picture.framebuffer());
    return picture.readRgba();
}

TEST_F(LoweredWorldTest, ALoweredWorldIsSpreadAsTheWorldDrawnAtThatSizeFromTheStart) {
    render_test::Scratch save;
    platform::headless::HeadlessOptions options;
    options.saveDir = save.path();
    options.assetsDir = render_test::kTestAssets;
    platform::headless::HeadlessGame headless(options);
    auto& game = headless.game();
    game.engine().setScreenSize({540, 960});
    std::string error;
    ASSERT_TRUE(game.engine().loadLevelNow(0, &error)) << error;
    for (int i = 0; i < 30; ++i) game.frame(1.0 / 60);
    const auto fonts = platform::render::findFonts({});

    for (int level = 0; level < 3; ++level) {
        // Lowered to half after a frame at the quality's own size, which filled its storage with
        // a picture twice as large as the lowered one.
        Renderer lowered(render_test::kTestAssets, fonts);
        lowered.setQualityLevel(level);
        frame(lowered, game);
        lowered.setAdaptiveScale(0.5f);
        const std::string a = frame(lowered, game);
        // The same size as the quality's own, in storage of exactly that size.
        platform::ResolutionScales half = platform::kDefaultResolutionScales;
        for (auto& s : half) s = {s.scale * 0.5f, s.atLeast / 2};
        Renderer small(render_test::kTestAssets, fonts);
        small.setResolutionScales(half);
        small.setQualityLevel(level);
        const std::string b = frame(small, game);
        ASSERT_EQ(lowered.stats().world, small.stats().world) << level;
        ASSERT_EQ(a.size(), b.size());

        // The two spread the same world by different filters (a pass, a blit), so they may differ
        // by a step of rounding; a texel from beyond the edge would show along the top and right.
        long total = 0;
        int worstEdge = 0;
        for (int y = 0; y < 960; ++y) {
            for (int x = 0; x < 540; ++x) {
                for (int ch = 0; ch < 3; ++ch) {
                    const std::size_t i = (std::size_t(y) * 540 + x) * 4 + ch;
                    const int d = std::abs(int(static_cast<unsigned char>(a[i])) -
                                           int(static_cast<unsigned char>(b[i])));
                    total += d;
                    if (y < 3 || x >= 537) worstEdge = std::max(worstEdge, d);
                }
            }
        }
        EXPECT_LT(double(total) / (540.0 * 960 * 3), 0.5) << "quality " << level;
        EXPECT_LE(worstEdge, 6) << "quality " << level;
    }
}

}  // namespace
