// The view's jolt at a crash: the run's end starts it, every camera carries it as its view offset
// and roll, and it settles within a third of a second, also while the game stands still.
#include "run/camera/crash_jolt.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/engine.h"
#include "run/scoring/block_count_score.h"
#include "run/scoring/run_score.h"
#include "support/fixture.h"

namespace run_test {
namespace {

using platform::Camera;
using platform::Object;

// A runner with its body and a run script, seen by two cameras: the main one behind
// it and one more (a second view drawn over the first). Frames of 1/64 s keep the clock exact.
template <class RunScript>
class CrashJoltTest : public testing_support::Fixture {
protected:
    static constexpr double kStep = 1.0 / 64;

    Object& runner = make("Runner");
    Object& body = make("Body", &runner);
    RunScript& script = attach<RunScript>(runner, {{"cyl", body}});
    Object& mainCamera = camera("MainCamera", true);
    Object& overlayCamera = camera("OverlayCamera", false);

    Object& camera(const char* name, bool main) {
        Object& o = make(name);
        o.transform().setPosition({0, 2, -3});
        o.addCamera({}).main = main;
        return o;
    }
    void run(int n) {
        for (int i = 0; i < n; ++i) engine.frame(kStep);
    }
    void crash() { script.onContact(tagged("Obstacle", "die")); }
    std::vector<const Camera*> cameras() const {
        return {mainCamera.camera(), overlayCamera.camera()};
    }
};

using RunScripts = ::testing::Types<run::RunScore, run::BlockCountScore>;
TYPED_TEST_SUITE(CrashJoltTest, RunScripts);

bool still(const Camera& c) {
    return c.viewOffset == platform::Vec3{} && c.viewRoll == 0;
}

TYPED_TEST(CrashJoltTest, EveryCameraJoltsUpAndBackAtOnceAndSettlesWithinAThirdOfASecond) {
    this->run(4);
    for (const Camera* c : this->cameras()) EXPECT_TRUE(still(*c)) << "before the crash";
    this->crash();
    // The frame of the crash counts: full strength a frame before it.
    const float strength = 1 - static_cast<float>(this->kStep) / 0.35f;
    for (const Camera* c : this->cameras()) {
        EXPECT_FLOAT_EQ(c->viewOffset.y, 0.45f * strength);
        EXPECT_FLOAT_EQ(c->viewOffset.z, -0.45f * strength);
        EXPECT_LE(std::abs(c->viewOffset.x), 0.25f * strength);
        EXPECT_GE(c->viewRoll, 0.4f * 5 * strength);
        EXPECT_LE(c->viewRoll, 5 * strength);
    }
    float up = this->mainCamera.camera()->viewOffset.y;
    bool shookLeft = false, shookRight = false;
    int shakenFrames = 0;
    for (; shakenFrames < 64; ++shakenFrames) {
        this->run(1);
        const Camera& c = *this->mainCamera.camera();
        if (still(c)) break;
        EXPECT_LT(c.viewOffset.y, up) << "it settles, frame " << shakenFrames;
        up = c.viewOffset.y;
        shookLeft = shookLeft || c.viewOffset.x < 0;
        shookRight = shookRight || c.viewOffset.x > 0;
    }
    EXPECT_TRUE(shookLeft && shookRight) << "it shakes from side to side";
    // The crash's frame and 21 more, to 22/64 s: the last frame below 0.35 s.
    EXPECT_EQ(shakenFrames, 21);
    this->run(10);
    for (const Camera* c : this->cameras()) EXPECT_TRUE(still(*c));
    // The cameras themselves never moved: what the pointer hits stays where it was.
    EXPECT_EQ(this->mainCamera.transform().position(), (platform::Vec3{0, 2, -3}));
}

TYPED_TEST(CrashJoltTest, ASecondTouchAfterTheCrashDoesNotStartTheJoltAgain) {
    this->run(4);
    this->crash();
    this->run(8);
    const float settling = this->mainCamera.camera()->viewOffset.y;
    this->crash();
    EXPECT_EQ(this->mainCamera.camera()->viewOffset.y, settling);
    this->run(1);
    EXPECT_LT(this->mainCamera.camera()->viewOffset.y, settling);
}

TYPED_TEST(CrashJoltTest, AContinueRunsOnUnshaken) {
    this->run(4);
    this->crash();
    this->run(2);
    ASSERT_FALSE(still(*this->mainCamera.camera()));
    this->body.setActive(true);  // the continue shows the runner again
    this->run(1);
    for (const Camera* c : this->cameras()) EXPECT_TRUE(still(*c));
    // ... and a crash after it jolts the view again, at full strength.
    this->crash();
    EXPECT_FLOAT_EQ(this->mainCamera.camera()->viewOffset.y,
                    0.45f * (1 - static_cast<float>(this->kStep) / 0.35f));
}

using StandingStillTest = CrashJoltTest<run::RunScore>;

// The end screen stops the game clock; the jolt goes by the real one, so the view behind the end
// screen settles instead of staying thrown and tilted.
TEST_F(StandingStillTest, AGameStandingStillBehindTheEndScreenStillSettles) {
    script.standStill = true;
    run(4);
    crash();
    run(1);  // the first frame the clock stands still
    ASSERT_EQ(engine.timeScale(), 0);
    const float thrown = mainCamera.camera()->viewOffset.y;
    EXPECT_GT(thrown, 0.4f);
    run(8);
    EXPECT_LT(mainCamera.camera()->viewOffset.y, thrown) << "it settles with the game stopped";
    run(22);
    for (const Camera* c : cameras()) EXPECT_TRUE(still(*c));
}

}  // namespace
}  // namespace run_test
