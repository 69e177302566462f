// The default map's run level, and level files whose fields do not fit the run scripts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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

// Built from DRIFT_SOURCE_DIR, so the assets are found without regard to the working directory.
const std::filesystem::path kAssets = std::filesystem::path(DRIFT_SOURCE_DIR) / "assets";

class RunLevelTest : public ::testing::Test {
protected:
    platform::Engine engine;
    platform::levelfile::FileLevelSource source{kAssets};

    void SetUp() override {
        // The engine is given the address of the source, which is why the source is a member and
        // not a local of SetUp.
        engine.setLevelSource(&source);
        std::string error;
        // A failed load is fatal here, so the test body does not run against an empty engine.
        ASSERT_TRUE(engine.loadLevelNow(state::level::kRun, &error)) << error;
    }
    // Plays with the autopilot steering for `seconds` of game time.
    void play(double seconds, run::autopilot::Autopilot& pilot) {
        // The end is set on the game clock, so the number of frames depends on the time scale, and
        // game time has to advance for the loop to finish. The pilot acts before each frame so
        // that its steering counts in that frame.
        const double end = engine.time().time + seconds;
        while (engine.time().time < end) {
            pilot.beforeFrame(engine);
            engine.frame(1.0 / 60);
        }
    }
    // Collects plain pointers, so use the result before running more frames, which may remove
    // objects.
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
    // The event waits in the queue until the next frame handles it. The slider's value is the
    // heading in degrees, so 40 turns the rig to 40.
    engine.queueUiEvent({platform::UiEvent::Kind::SliderValue, steer->ref(), {}, 40});
    engine.frame(1.0 / 60);
    Object* runner = engine.find("/RunnerRig");
    EXPECT_NEAR(runner->transform().localEulerAngles().y, 40, 1e-3f);
    EXPECT_FLOAT_EQ(steer->ui()->as<platform::Slider>()->min, -40);
}

// The floor ahead of the runner has no gaps and covers the fenced lane across.
void expectFloorUnbrokenAhead(const platform::Engine& engine) {
    const float runnerZ = engine.find("/RunnerRig/Runner")->transform().position().z;
    struct Span {
        float zMin, zMax, xMin, xMax;
    };
    std::vector<Span> spans;
    engine.forEachObject([&](Object& block) {
        if (!block.compareTag("floor")) return;
        const platform::Vec3 at = block.transform().position();
        const platform::Vec3 size = block.transform().lossyScale();
        if (at.z + size.z / 2 < runnerZ) return;
        spans.push_back(
            {at.z - size.z / 2, at.z + size.z / 2, at.x - size.x / 2, at.x + size.x / 2});
    });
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

TEST_F(RunLevelTest, CourseIsUnbrokenAheadOfTheRunner) {
    run::autopilot::Autopilot pilot;
    play(45, pilot);
    expectFloorUnbrokenAhead(engine);
}

TEST_F(RunLevelTest, SweepersKeepTheLevelSmallAndNeverTakeTheRunner) {
    run::autopilot::Autopilot pilot;
    play(240, pilot);
    // Every course block carries a booster slot of about twenty objects, most of them hidden.
    EXPECT_LT(pilot.maxLiveObjects(), 1500u);
    // The lookup by path gives null once the runner has been removed, so this shows that it
    // outlasted the 240 s of play.
    EXPECT_NE(engine.find("/RunnerRig/Runner"), nullptr);
}

TEST_F(RunLevelTest, AutopilotOutlivesTheOpeningObstacles) {
    // Held straight, the runner passes the start but meets the course laid after it within 14 s.
    run::autopilot::Autopilot pilot;
    play(25, pilot);
    // Passes when no run has been recorded in the 25 s, or when the first one lasted more than 20
    // s of game time. The empty check must come first, as front() needs an element.
    ASSERT_TRUE(pilot.runs().empty() || pilot.runs().front().gameSeconds > 20);
}

// A turbo flight carries the runner 2.3 times as fast; the scenery's moving spawner keeps ahead
// of it through the longest flight on every map, so scenery is still copied ahead, not behind,
// and the course and fences flying along with the runner are laid as closely as on foot.
class RunMapFlightTest : public ::testing::TestWithParam<int> {};

TEST_P(RunMapFlightTest, SceneryStaysAheadOfTheRunnerThroughALongFlight) {
    platform::Engine engine;
    platform::levelfile::FileLevelSource source{kAssets};
    engine.setLevelSource(&source);
    engine.prefs().setInt(keys::turbo, 4);  // 60 s
    std::string error;
    ASSERT_TRUE(engine.loadLevelNow(GetParam(), &error)) << error;
    engine.frame(1.0 / 60);
    ASSERT_TRUE(run::autopilot::takeBooster(engine, run::autopilot::Autopilot::Booster::Turbo));
    while (engine.time().time < 59) engine.frame(1.0 / 60);
    ASSERT_EQ(engine.prefs().getInt(keys::fly, 0), 1);
    const Object* rig = engine.find("/RunnerRig");
    const Object* mover = engine.find("/SceneryMover");
    ASSERT_NE(rig, nullptr);
    ASSERT_NE(mover, nullptr);
    EXPECT_GT(mover->transform().position().z, rig->transform().position().z + 40);
    // The course and its fences are laid as closely as on foot: the set-down finds them whole.
    expectFloorUnbrokenAhead(engine);
    std::vector<float> fences;
    engine.forEachObject([&](Object& o) {
        if (o.name() == "fence-segment" &&
            o.transform().position().z > rig->transform().position().z)
            fences.push_back(o.transform().position().z);
    });
    std::sort(fences.begin(), fences.end());
    ASSERT_GT(fences.size(), 3u);
    for (std::size_t i = 1; i < fences.size(); ++i)
        EXPECT_LT(fences[i] - fences[i - 1], 12.0f)
            << "a gap in the fence at z = " << fences[i - 1];
}

INSTANTIATE_TEST_SUITE_P(Maps, RunMapFlightTest,
                         ::testing::Values(state::level::kRun, state::level::kLagoonRun,
                                           state::level::kBlackHoleRun, state::level::kCyberRun));

// Every view a run draws (the chase and edge views, the flight view, a map's fast-phase view, the
// rocket's view)
// shows the whole runner, or the whole flyer in a flight, between the score at the top and the
// steering slider at the bottom (its top edge is 110 of the 960 canvas pixels up), in portrait and
// in landscape. Measured in the first frames of a turbo flight, when every part is in its place.
struct ViewCase {
    const char* camera;  // a main camera of the run
    const char* subject;
    float height;  // of the subject above its own origin
};

class RunMapViewTest : public ::testing::TestWithParam<int> {};

TEST_P(RunMapViewTest, EveryViewShowsTheRunnerClearOfTheHud) {
    platform::Engine engine;
    platform::levelfile::FileLevelSource source{kAssets};
    engine.setLevelSource(&source);
    std::string error;
    ASSERT_TRUE(engine.loadLevelNow(GetParam(), &error)) << error;
    engine.frame(1.0 / 60);
    ASSERT_TRUE(run::autopilot::takeBooster(engine, run::autopilot::Autopilot::Booster::Turbo));
    for (int i = 0; i < 3; ++i) engine.frame(1.0 / 60);
    constexpr float kSliderTop = 110.0f / 960, kScoreBottom = 150.0f / 960;
    const ViewCase cases[] = {
        {"/RunnerRig/CameraRig/ChaseCamera", "/RunnerRig/Runner/Body", 1.3f},
        {"/RunnerRig/CameraRig/EdgeCamera", "/RunnerRig/Runner/Body", 1.3f},
        {"/RunnerRig/FlightCamera", "/RunnerRig/Flyer/Rider", 1.3f},
        {"/RunnerRig/PhaseParts/PhaseCameraRig/PhaseCamera", "/RunnerRig/Runner/Body", 1.3f},
        {"/RocketFlyer/RocketCamera", "/RocketFlyer/Rider", 1.3f},
    };
    int seen = 0;
    for (const ViewCase& c : cases) {
        Object* camera = engine.find(c.camera);
        if (!camera) continue;  // the maps without fast phases
        ++seen;
        const Object* subject = engine.find(c.subject);
        ASSERT_NE(subject, nullptr) << c.subject;
        const platform::Transform& view = camera->transform();
        const float tanHalf = std::tan(camera->camera()->fov * 0.5f * 3.14159265f / 180);
        for (const float aspect : {540.0f / 960, 960.0f / 540})
            for (const platform::Vec3 corner : {platform::Vec3{-0.45f, 0, 0},
                                                {0.45f, 0, 0},
                                                {-0.45f, c.height, 0},
                                                {0.45f, c.height, 0}}) {
                const platform::Vec3 local =
                    view.rotation().inverse() *
                    (subject->transform().position() + corner - view.position());
                ASSERT_GT(local.z, 0) << c.camera;
                const float up = (local.y / (local.z * tanHalf) + 1) / 2;
                const float across = (local.x / (local.z * tanHalf * aspect) + 1) / 2;
                EXPECT_GT(up, kSliderTop + 0.03f) << c.camera << " aspect " << aspect;
                EXPECT_LT(up, 1 - kScoreBottom) << c.camera << " aspect " << aspect;
                EXPECT_GT(across, 0.05f) << c.camera << " aspect " << aspect;
                EXPECT_LT(across, 0.95f) << c.camera << " aspect " << aspect;
            }
    }
    EXPECT_GE(seen, 4);
    // Cameras draw in rising depth: the flight view must come last, over a fast phase's view.
    const float flightDepth = engine.find("/RunnerRig/FlightCamera")->camera()->depth;
    engine.forEachObject([&](Object& o) {
        if (o.camera() && o.name() != "FlightCamera" && o.name() != "RocketCamera") {
            EXPECT_LT(o.camera()->depth, flightDepth) << o.name();
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Maps, RunMapViewTest,
                         ::testing::Values(state::level::kRun, state::level::kLagoonRun,
                                           state::level::kBlackHoleRun, state::level::kCyberRun));

// What ends a run looks like it: the fence rails, which end a run as the obstacles do, are of
// the obstacles' red-orange family on every map; what helps never is: the magnet's reach on the
// road is no red. Colours as they glow: the base colour plus the emission.
class RunMapDangerColoursTest : public ::testing::TestWithParam<int> {};

platform::Color glow(Object& o) {
    const platform::Material& m = *o.renderer()->material;
    const platform::Color c = m.color(), e = m.getColor(platform::kEmissionProperty);
    return {std::min(1.0f, c.r + e.r), std::min(1.0f, c.g + e.g), std::min(1.0f, c.b + e.b), 1};
}

TEST_P(RunMapDangerColoursTest, FencesLookDeadlyAndTheMagnetReachDoesNot) {
    platform::Engine engine;
    platform::levelfile::FileLevelSource source{kAssets};
    engine.setLevelSource(&source);
    std::string error;
    ASSERT_TRUE(engine.loadLevelNow(GetParam(), &error)) << error;
    for (const char* rail : {"/StartFence/Rail", "/StartFence/LeftFence/Rail"}) {
        Object* o = engine.find(rail);
        ASSERT_NE(o, nullptr) << rail;
        const platform::Color c = glow(*o);
        EXPECT_GT(c.r, 0.6f) << rail;
        EXPECT_LT(c.g, 0.55f * c.r) << rail;
        EXPECT_LT(c.b, 0.35f * c.r) << rail;
    }
    for (const char* ring :
         {"/RunnerRig/MagnetCollector/Field", "/RunnerRig/MagnetCollector/Reach"}) {
        Object* o = engine.find(ring);
        ASSERT_NE(o, nullptr) << ring;
        EXPECT_GT(glow(*o).g, 0.75f * glow(*o).r) << ring;
    }
}

INSTANTIATE_TEST_SUITE_P(Maps, RunMapDangerColoursTest,
                         ::testing::Values(state::level::kRun, state::level::kLagoonRun,
                                           state::level::kBlackHoleRun, state::level::kCyberRun));

// A pick-up's burst is seen where the booster was taken and then sinks into the road within
// half a second, before the camera, which follows 4.6 (a flight's 6.2) behind, comes over it: it
// never fills the bottom of the screen or covers the slider. Every course block carries the three.
TEST_F(RunLevelTest, PickUpBurstsSinkIntoTheRoadBeforeTheCameraComesOverThem) {
    for (int i = 0; i < 120; ++i) engine.frame(1.0 / 60);
    std::vector<std::pair<Object*, float>> bursts;  // with the top of their block
    for (Object* block : tagged("floor")) {
        Object* slot = nullptr;
        for (Object* c : block->children())
            if (c->name() == "Slot") slot = c;
        if (!slot) continue;
        const float top = block->transform().position().y + block->transform().lossyScale().y / 2;
        for (Object* part : slot->children())
            if (part->name().find("Burst") != std::string::npos) {
                part->setActive(true);
                bursts.emplace_back(part, top);
            }
    }
    ASSERT_GE(bursts.size(), 6u);
    for (int i = 0; i < 30; ++i) engine.frame(1.0 / 60);
    for (const auto& [burst, top] : bursts)
        EXPECT_LT(burst->transform().position().y, top - 0.2f) << burst->name();
}

// One faulty level: the scripts are a JSON array pasted into a level with a single object, so
// message paths begin with /objects/0 and the number after scripts is the place in that array.
struct BadLevel {
    const char* what;
    const char* scripts;  // the scripts of the spawner object
    const char* message;
};

class BadRunLevelTest : public ::testing::TestWithParam<BadLevel> {};

// Needs no engine, since the text is checked without loading a level. A text that is accepted
// fails the test as well, because the expected message is then not found.
TEST_P(BadRunLevelTest, IsRefusedWithAClearMessage) {
    platform::levelfile::FileLevelSource source{kAssets};
    const std::string text =
        std::string(R"({"objects": [{"name": "Spawner", "scripts": )") + GetParam().scripts + "}]}";
    // The name given here is what messages start with, as the "empty cars" row expects.
    const std::string errors = source.checkText(text, "bad.json");
    EXPECT_NE(errors.find(GetParam().message), std::string::npos) << errors;
}

// Most rows match a part of the message, so wording around it may change freely. In the "mover of
// the wrong class" row the faulty field sits in the second script, hence scripts/1.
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
        // Spaces are not allowed in test names, so "empty cars" becomes empty_cars.
        std::string name = info.param.what;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

}  // namespace
}  // namespace run_test
