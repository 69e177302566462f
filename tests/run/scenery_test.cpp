// The moving scenery: spins by rate and by the last drag, looks that follow the effect flag, a
// lamp lit once, a chaser; nothing moves while the time scale is 0.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/parts.h"
#include "run/scenery/chaser.h"
#include "run/scenery/drag_way_spin.h"
#include "run/scenery/effect_look.h"
#include "run/scenery/lamp_glow.h"
#include "run/scenery/spin_about_y.h"
#include "run/scenery/spin_about_z.h"
#include "state/keys.h"
#include "support/fixture.h"

namespace run_test {
namespace {

using platform::Object;
using platform::Vec3;

class SceneryTest : public testing_support::Fixture {
protected:
    // Frames of 0.25 s after a first frame that starts the scripts.
    void run(int n, float timeScale = 1) {
        engine.setTimeScale(timeScale);
        for (int i = 0; i < n; ++i) engine.frame(0.25);
    }
    // How far the object has turned from where it began, as a turn about one local axis.
    static float turnedAbout(const Object& o, Vec3 axis) {
        const platform::Quat q = o.transform().localRotation();
        const float sign = (q.x * axis.x + q.y * axis.y + q.z * axis.z) < 0 ? -1.0f : 1.0f;
        const float half = std::acos(std::fmin(1.0f, std::fabs(q.w)));
        return sign * (q.w < 0 ? -1.0f : 1.0f) * 2 * half * 180 / 3.14159265f;
    }
};

struct Spin {
    const char* what;
    std::function<void(SceneryTest&, Object&)> attach;
    int b;  // the last drag's direction in the store
    float timeScale;
    Vec3 axis;
    float degrees;  // after four frames of 0.25 s
};

class SpinTest : public SceneryTest, public ::testing::WithParamInterface<Spin> {};

TEST_P(SpinTest, TurnsAboutItsOwnAxisByFrameTime) {
    prefs().setInt(keys::b, GetParam().b);
    Object& o = make("Decor");
    GetParam().attach(*this, o);
    run(4, GetParam().timeScale);
    EXPECT_NEAR(turnedAbout(o, GetParam().axis), GetParam().degrees, 1e-2f);
    // The turn is about that axis alone.
    const platform::Quat q = o.transform().localRotation();
    const Vec3 off =
        Vec3{q.x, q.y, q.z} - GetParam().axis * (q.x * GetParam().axis.x + q.y * GetParam().axis.y +
                                                 q.z * GetParam().axis.z);
    EXPECT_NEAR(std::hypot(off.x, off.y, off.z), 0, 1e-5f);
}

std::function<void(SceneryTest&, Object&)> blox(int a) {
    return [a](SceneryTest& t, Object& o) { t.attach<run::SpinAboutZ>(o).degreesPerSecond = a; };
}
std::function<void(SceneryTest&, Object&)> spinY(int a) {
    return [a](SceneryTest& t, Object& o) { t.attach<run::SpinAboutY>(o).degreesPerSecond = a; };
}
void byDrag(SceneryTest& t, Object& o) {
    t.attach<run::DragWaySpin>(o);
}

INSTANTIATE_TEST_SUITE_P(
    Scenery, SpinTest,
    ::testing::Values(Spin{"bloxrotation about z", blox(40), 0, 1, {0, 0, 1}, 40},
                      Spin{"bloxrotation backwards", blox(-20), 0, 1, {0, 0, 1}, -20},
                      Spin{"rotation1 about y", spinY(30), 0, 1, {0, 1, 0}, 30},
                      Spin{"rotation2 after a left drag", byDrag, 1, 1, {0, 1, 0}, 50},
                      Spin{"rotation2 after a right drag", byDrag, -1, 1, {0, 1, 0}, -50},
                      Spin{"rotation2 before any drag", byDrag, 0, 1, {0, 1, 0}, 0},
                      Spin{"rotation1 paused", spinY(30), 0, 0, {0, 1, 0}, 0},
                      Spin{"rotation2 paused", byDrag, 1, 0, {0, 1, 0}, 0}),
    [](const auto& paramInfo) {
        std::string name = paramInfo.param.what;
        for (char& c : name)
            if (c == ' ') c = '_';
        return name;
    });

TEST_F(SceneryTest, PersonFollowsTheEffectFlagAndIgnoresOtherValues) {
    Object& figure = make("Figure");
    Object& calm = make("Calm", &figure);
    Object& cheer = make("Cheer", &figure);
    attach<run::EffectLook>(figure, {{"per1", calm}, {"per2", cheer}});
    struct Case {
        int emiss;
        bool calm, cheer;
    };
    for (const Case c : {Case{1, false, true}, Case{0, true, false}, Case{5, true, false},
                         Case{1, false, true}, Case{-1, false, true}}) {
        prefs().setInt(keys::emiss, c.emiss);
        run(1);
        EXPECT_EQ(calm.activeSelf(), c.calm) << "emiss " << c.emiss;
        EXPECT_EQ(cheer.activeSelf(), c.cheer) << "emiss " << c.emiss;
    }
}

TEST_F(SceneryTest, LighterLightsItsOwnMaterialOnly) {
    Object& lamp = block("Lamp");
    Object& other = block("Other");
    attach<run::LampGlow>(lamp);
    run(1);
    const platform::Color glow = lamp.renderer()->material->getColor(platform::kEmissionProperty);
    EXPECT_NEAR(glow.r, 0.0927f, 1e-6f);
    EXPECT_NEAR(glow.g, 0.4852f, 1e-6f);
    EXPECT_NEAR(glow.b, 0.2416f, 1e-6f);
    EXPECT_NEAR(glow.a, 0.42f, 1e-6f);
    EXPECT_NE(other.renderer()->material->getColor(platform::kEmissionProperty), glow);
}

TEST_F(SceneryTest, ChaserTurnsTowardItsTargetAndMovesTheWayItFaces) {
    Object& target = make("Target");
    target.transform().setPosition({10, 0, 0});
    Object& chaser = make("Chaser");
    // A rotation speed of 4 turns fully within a frame of 0.25 s.
    auto& e = attach<run::Chaser>(
        chaser,
        {{"player", target}, {"enemy", chaser}, {"move_speed", 2.0f}, {"rotation_speed", 4.0f}});
    run(1);
    // Turned to face +x at once, then 0.5 along it.
    EXPECT_NEAR(chaser.transform().position().x, 0.5f, 1e-4f);
    EXPECT_NEAR(chaser.transform().position().z, 0, 1e-4f);
    e.turnRate = 0.4f;  // now only a tenth of the way each frame
    target.transform().setPosition({0.5f, 0, -10});
    run(1);
    const Vec3 at = chaser.transform().position();
    EXPECT_GT(at.x, 0.9f);    // still mostly along +x
    EXPECT_LT(at.z, -0.01f);  // but bending toward the target
    run(4, 0);
    EXPECT_NEAR(chaser.transform().position().x, at.x, 1e-6f);
}

}  // namespace
}  // namespace run_test
