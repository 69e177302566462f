#include <gtest/gtest.h>

#include "run/camera/glitch_effect.h"
#include "support/fixture.h"

namespace {

using platform::Material;
using platform::RenderImage;
using run::GlitchEffect;

struct FakeImage : RenderImage {
    int width() const override { return 4; }
    int height() const override { return 4; }
};

// Records what an effect draws, as the renderer would receive it.
struct RecordingEffect : platform::ImageEffect {
    FakeImage src, dst;
    const RenderImage* from = nullptr;
    const RenderImage* to = nullptr;
    std::string shader;
    float valueX = -1;
    platform::TextureRef pattern;
    int blits = 0;

    RenderImage& source() override { return src; }
    RenderImage& destination() override { return dst; }
    void blit(RenderImage& f, RenderImage& t, const Material& m) override {
        from = &f;
        to = &t;
        shader = m.shader;
        valueX = m.getFloat("_ValueX", -1);
        pattern = m.getTexture("_Texture");
        ++blits;
    }
};

class CorruptedVramTest : public testing_support::Fixture {
protected:
    GlitchEffect& glitch(float startShift) {
        platform::Object& cam = make("Camera");
        auto& s = attach<GlitchEffect>(cam, "ShaderEffect_CorruptedVram");
        s.shift = startShift;
        return s;
    }
    // Runs frames of 1/100 s until the game clock has advanced `seconds` past `from`.
    void runUntil(double from, double seconds) {
        while (engine.time().time < from + seconds - 1e-9) engine.frame(0.01);
    }
};

TEST_F(CorruptedVramTest, MakesTheDistortionMaterialAndLoadsThePatternWhenCreated) {
    auto& s = glitch(0);
    ASSERT_TRUE(s.material);
    EXPECT_EQ(s.material->shader, "Hidden/Distortion");
    ASSERT_TRUE(s.texture);
    EXPECT_EQ(s.texture->name, "Checkerboard-big");
    EXPECT_GT(s.texture->width, 0);
    EXPECT_EQ(s.texture->rgba.size(), std::size_t(s.texture->width) * s.texture->height * 4);
}

TEST_F(CorruptedVramTest, DrawsThePictureThroughTheMaterialWithTheCurrentShift) {
    auto& s = glitch(0);
    RecordingEffect effect;
    s.shift = 6;
    s.onRenderImage(effect);
    EXPECT_EQ(effect.blits, 1);
    EXPECT_EQ(effect.from, &effect.src);
    EXPECT_EQ(effect.to, &effect.dst);
    EXPECT_EQ(effect.shader, "Hidden/Distortion");
    EXPECT_FLOAT_EQ(effect.valueX, 6);
    EXPECT_EQ(effect.pattern, s.texture);
    s.shift = 0;
    s.onRenderImage(effect);
    EXPECT_FLOAT_EQ(effect.valueX, 0);
}

// With the script disabled after its first frame, only the sequences of that frame run (the one
// from start and the one from the first update, both begun at the same moment): one timeline.
TEST_F(CorruptedVramTest, OneSequenceHoldsZeroThenPulsesSixForHalfASecond) {
    auto& s = glitch(2.5f);
    engine.frame(0.01);
    const double begun = engine.time().time;
    s.setEnabled(false);
    struct Probe {
        double at;
        float shift;
    };
    for (const Probe p :
         {Probe{0.1, 2.5f}, {0.3, 0}, {0.7, 0}, {0.9, 6}, {1.25, 6}, {1.4, 0}, {3.1, 0}}) {
        runUntil(begun, p.at);
        EXPECT_FLOAT_EQ(s.shift, p.shift) << "at " << p.at << " s";
    }
    EXPECT_GT(engine.sequences().live(), 0u);
    runUntil(begun, 3.3);
    EXPECT_EQ(engine.sequences().live(), 0u);
}

// The sequences' table writes 0 from 0.2 s on, so a level's starting value other than 0 lasts
// only until then; from 0.8 s the overlapping sequences write 6 and 0.
TEST_F(CorruptedVramTest, RunningEveryFrameTheStartValueLastsUntilTheFirstWriteThenPulses) {
    auto& s = glitch(1.5f);
    engine.frame(0.01);
    const double begun = engine.time().time;
    runUntil(begun, 0.15);
    EXPECT_FLOAT_EQ(s.shift, 1.5f);
    runUntil(begun, 0.75);
    EXPECT_FLOAT_EQ(s.shift, 0);
    int sixes = 0, frames = 0;
    while (engine.time().time < begun + 4) {
        engine.frame(0.01);
        if (engine.time().time < begun + 0.85) continue;
        ++frames;
        EXPECT_TRUE(s.shift == 0 || s.shift == 6) << s.shift;
        sixes += s.shift == 6;
    }
    EXPECT_GT(sixes, 0);
    EXPECT_LT(sixes, frames);
}

TEST_F(CorruptedVramTest, TimeScaleZeroFreezesTheShiftAndSwitchingTheCameraOffEndsTheSequences) {
    auto& s = glitch(0);
    engine.frame(0.01);
    const double begun = engine.time().time;
    runUntil(begun, 0.9);
    const float held = s.shift;
    engine.setTimeScale(0);
    for (int i = 0; i < 300; ++i) engine.frame(0.01);
    EXPECT_FLOAT_EQ(s.shift, held);
    engine.setTimeScale(1);
    s.object().setActive(false);
    EXPECT_EQ(engine.sequences().live(), 0u);
}

}  // namespace
