// The default map's run level, and level files whose fields do not fit the run scripts.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/ui_element.h"
#include "platform/levelfile/file_level_source.h"
#include "run/autopilot/autopilot.h"
#include "state/keys.h"
#include "state/level.h"

namespace run_test {
namespace {

using platform::Object;

const std::filesystem::path kAssets = std::filesystem::path(DRIFT_SOURCE_DIR) / "assets";

class RunLevelTest : public ::testing::Test {
protected:
    platform::Engine engine;
    platform::levelfile::FileLevelSource source{kAssets};

    void SetUp() override {
        engine.setLevelSource(&source);
        std::string error;
        ASSERT_TRUE(engine.loadLevelNow(state::level::kRun, &error)) << error;
    }
    // Plays with the autopilot steering for `seconds` of game time.
    void play(double seconds, run::autopilot::Autopilot& pilot) {
        const double end = engine.time().time + seconds;
        while (engine.time().time < end) {
            pilot.beforeFrame(engine);
            engine.frame(1.0 / 60);
        }
    }
    std::vector<Object*> tagged(const std::string& tag) {
        std::vector<Object*> out;
        engine.forEachObject([&](Object& o) {
            if (o.compareTag(tag)) out.push_back(&o);
        });
        return out;
    }
};

TEST_F(RunLevelTest, SteeringSliderTurnsTheRunner) {
    Object* steer = engine.find("/Hud/Steer");
    ASSERT_NE(steer, nullptr);
    engine.queueUiEvent({platform::UiEvent::Kind::SliderValue, steer->ref(), {}, 40});
    engine.frame(1.0 / 60);
    Object* runner = engine.find("/RunnerRig");
    EXPECT_NEAR(runner->transform().localEulerAngles().y, 40, 1e-3f);
    EXPECT_FLOAT_EQ(steer->ui()->as<platform::Slider>()->min, -40);
}

// The floor ahead of the runner has no gaps, covers the fenced lane across, and every block
// is long enough in its volume that the runner touches each one.
TEST_F(RunLevelTest, CourseIsUnbrokenAheadOfTheRunner) {
    run::autopilot::Autopilot pilot;
    play(45, pilot);
    // In a turbo flight the spawners fly too and lay the course sparser: look once the runner has
    // been on the floor long enough for the whole stretch ahead to be laid at running pace.
    for (double grounded = 0; grounded < 15;) {
        play(0.5, pilot);
        grounded = engine.prefs().getInt(keys::fly, 0) == 0 ? grounded + 0.5 : 0;
    }
    const float runnerZ = engine.find("/RunnerRig/Runner")->transform().position().z;
    struct Span {
        float zMin, zMax, xMin, xMax;
    };
    std::vector<Span> spans;
    for (Object* block : tagged("floor")) {
        const platform::Vec3 at = block->transform().position();
        const platform::Vec3 size = block->transform().lossyScale();
        if (at.z + size.z / 2 < runnerZ) continue;
        spans.push_back(
            {at.z - size.z / 2, at.z + size.z / 2, at.x - size.x / 2, at.x + size.x / 2});
    }
    ASSERT_GT(spans.size(), 10u);
    std::sort(spans.begin(), spans.end(),
              [](const Span& a, const Span& b) { return a.zMin < b.zMin; });
    EXPECT_LE(spans.front().zMin, runnerZ);
    for (std::size_t i = 1; i < spans.size(); ++i) {
        EXPECT_LE(spans[i].zMin, spans[i - 1].zMax) << "a gap ahead at z = " << spans[i - 1].zMax;
        EXPECT_LE(spans[i].xMin, -4.0f);
        EXPECT_GE(spans[i].xMax, 4.0f);
    }
}

TEST_F(RunLevelTest, SweepersKeepTheLevelSmallAndNeverTakeTheRunner) {
    run::autopilot::Autopilot pilot;
    play(240, pilot);
    // Every course block carries a booster slot of about twenty objects, most of them hidden.
    EXPECT_LT(pilot.maxLiveObjects(), 1500u);
    EXPECT_NE(engine.find("/RunnerRig/Runner"), nullptr);
}

TEST_F(RunLevelTest, AutopilotOutlivesTheOpeningObstacles) {
    // Held straight, the runner meets the third obstacle of the start within 8 s.
    run::autopilot::Autopilot pilot;
    play(25, pilot);
    ASSERT_TRUE(pilot.runs().empty() || pilot.runs().front().gameSeconds > 20);
}

struct BadLevel {
    const char* what;
    const char* scripts;  // the scripts of the spawner object
    const char* message;
};

class BadRunLevelTest : public ::testing::TestWithParam<BadLevel> {};

TEST_P(BadRunLevelTest, IsRefusedWithAClearMessage) {
    platform::levelfile::FileLevelSource source{kAssets};
    const std::string text =
        std::string(R"({"objects": [{"name": "Spawner", "scripts": )") + GetParam().scripts + "}]}";
    const std::string errors = source.checkText(text, "bad.json");
    EXPECT_NE(errors.find(GetParam().message), std::string::npos) << errors;
}

INSTANTIATE_TEST_SUITE_P(
    Fields, BadRunLevelTest,
    ::testing::Values(
        BadLevel{
            "empty cars", R"([{"class": "Spawner2", "fields": {"cars": [], "delayTimer": 1}}])",
            "bad.json: /objects/0/scripts/0/fields/cars: expected at least one item that is set"},
        BadLevel{"cars of nothing", R"([{"class": "Spawner", "fields": {"cars": [null, null]}}])",
                 "/objects/0/scripts/0/fields/cars: expected at least one item that is set"},
        BadLevel{"no cars", R"([{"class": "spawnspawning"}])",
                 "/objects/0/scripts/0/fields: the field \"cars\" is missing"},
        BadLevel{"missing template",
                 R"([{"class": "Spawner", "fields": {"cars": ["template:no-such-block"]}}])",
                 "/objects/0/scripts/0/fields/cars/0: no template \"no-such-block\""},
        BadLevel{
            "wrong type",
            R"([{"class": "Spawner", "fields": {"cars": ["template:block-dark"], "delayTimer": "fast"}}])",
            "/objects/0/scripts/0/fields/delayTimer: expected a number, got \"fast\""},
        BadLevel{
            "mover of the wrong class",
            R"([{"class": "moving"}, {"class": "die", "fields": {"PCScript": "@/Spawner#moving"}}])",
            "/objects/0/scripts/1/fields/PCScript: expected a script of a class this field takes "
            "(movingcamera)"},
        BadLevel{"label that is no label",
                 R"([{"class": "coin1", "fields": {"coins": "@/Spawner"}}])",
                 "/objects/0/scripts/0/fields/coins"}),
    [](const auto& info) {
        std::string name = info.param.what;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

}  // namespace
}  // namespace run_test
