// Building checked levels and template copies into the engine.
#include <gtest/gtest.h>

#include <cmath>

#include "level_test_support.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/null_audio_backend.h"
#include "platform/base/log.h"
#include "platform/core/template.h"
#include "platform/core/ui_element.h"

namespace levelfile_test {
namespace {

using platform::Object;
using platform::Vec3;

// Builds levels from JSON and checks what arrives in the engine: objects, transforms, parts,
// script fields, UI events and template copies. Most tests hand text to buildText() and then look
// objects up by path; those about loading by index first give the engine a FileLevelSource and go
// through loadLevelNow(). Scripts report their waking through lforder::awakened(), a list shared
// between tests, so SetUp() empties it. Positions, scales and angles are compared within 1e-4
// because turning and scaling them rounds.
void expectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class LevelBuildTest : public BuiltLevelTest {
protected:
    void SetUp() override { lforder::awakened().clear(); }

    template <class T>
    T& script(Object& o) {
        T* t = o.script<T>();
        EXPECT_TRUE(t) << o.path();
        static T none;
        return t ? *t : none;
    }
};

TEST_F(LevelBuildTest, ObjectsAndScriptsComeInLevelOrderAndWakeOnlyOnceAllAreBound) {
    // A's peer names B2, which comes last in the file, so the reference can be bound only after
    // the later objects and their scripts exist.
    ASSERT_TRUE(buildText(engine, source, R"({"objects": [
        {"name": "A", "scripts": [{"class": "lforder", "fields": {"peer": "@/B/B2#lforder"}}],
         "children": [{"name": "A1", "scripts": [{"class": "lforder"}], "children": [{"name": "A11"}]},
                      {"name": "A2", "scripts": [{"class": "lforder"}]}]},
        {"name": "B", "children": [{"name": "B2", "scripts": [{"class": "lforder", "fields": {"value": 42}}]}]}]})"));
    std::vector<std::string> order;
    engine.forEachObject([&](Object& o) { order.push_back(o.path()); });
    // Objects come depth first, a parent before its children and siblings in file order.
    EXPECT_EQ(order,
              (std::vector<std::string>{"/A", "/A/A1", "/A/A1/A11", "/A/A2", "/B", "/B/B2"}));
    // Waking follows the same order; /A/A1/A11 and /B are absent because they carry no lforder.
    EXPECT_EQ(lforder::awakened(), (std::vector<std::string>{"/A", "/A/A1", "/A/A2", "/B/B2"}));
    // The first script woke knowing the last one's fields, with every object already made.
    auto& first = script<lforder>(object("/A"));
    EXPECT_EQ(first.peerValueAtAwake, 42);
    EXPECT_EQ(first.objectsAtAwake, 6u);
}

TEST_F(LevelBuildTest, TransformsAreWorldAtTheTopAndLocalBelow) {
    ASSERT_TRUE(buildText(engine, source, R"({"objects": [
        {"name": "P", "position": [10, 0, 0], "rotation": [0, 90, 0], "scale": [2, 2, 2],
         "children": [{"name": "C", "position": [0, 0, 1], "rotation": [0, 0, 0]}]}]})"));
    const auto& parent = object("/P").transform();
    expectNear(parent.position(), {10, 0, 0});
    expectNear(parent.localScale(), {2, 2, 2});
    // The child's (0, 0, 1) is doubled to (0, 0, 2), turned 90 degrees about y to (2, 0, 0) and
    // moved by the parent's (10, 0, 0), which gives (12, 0, 0).
    const auto& child = object("/P/C").transform();
    expectNear(child.localPosition(), {0, 0, 1});
    // One forward step of the parent's turned, doubled space.
    expectNear(child.position(), {12, 0, 0});
    // The child's own rotation is zero, so its world angles are the parent's.
    expectNear(child.eulerAngles(), {0, 90, 0});
}

TEST_F(LevelBuildTest, PartsAndFlagsAreSetFromTheFile) {
    ASSERT_TRUE(buildText(engine, source, R"({"objects": [
        {"name": "Runner", "tag": "Player", "active": false,
         "collider": {"sphere": 0.4, "center": [0, 1, 0], "enabled": false},
         "mesh": {"name": "capsule", "visible": false}, "material": {"color": [1, 0, 0, 1], "emission": [0, 1, 0],
             "shader": "Unlit", "texture": "Checkerboard-big", "floats": {"_ValueX": 0.25}}},
        {"name": "Cam", "camera": {"main": true, "fov": 70, "near": 0.1, "far": 500, "background": [0, 0, 0, 1]},
         "light": {"kind": "point", "intensity": 2, "range": 30}},
        {"name": "Music", "audio": {"clip": "theme", "loop": true, "volume": 0.5, "playOnAwake": false}},
        {"name": "Hud", "ui": {"canvas": {"referenceSize": [1080, 1920]}}, "children": [
          {"name": "Steer", "ui": {"slider": {"min": -40, "max": 40, "value": 5, "wholeNumbers": true},
                                    "rect": {"anchorMin": [0, 0], "anchorMax": [1, 0.2], "offsetMin": [10, 10], "offsetMax": [-10, -10]}}},
          {"name": "Score", "ui": {"label": {"text": "0", "fontSize": 48, "align": "right"}, "blocksPointer": true}}]}]})"));
    Object& runner = object("/Runner");
    EXPECT_EQ(runner.tag(), "Player");
    // The object was found by its path although it is inactive, so lookup covers inactive objects
    // too.
    EXPECT_FALSE(runner.activeSelf());
    ASSERT_TRUE(runner.collider());
    EXPECT_EQ(runner.collider()->shape, platform::Collider::Shape::Sphere);
    // Exact comparison works here because the value is stored as read, without arithmetic: it must
    // be the same float as the literal 0.4f.
    EXPECT_EQ(runner.collider()->radius, 0.4f);
    EXPECT_EQ(runner.collider()->center, (Vec3{0, 1, 0}));
    EXPECT_FALSE(runner.collider()->enabled);
    ASSERT_TRUE(runner.renderer() && runner.renderer()->material);
    EXPECT_EQ(runner.renderer()->mesh, "capsule");
    EXPECT_FALSE(runner.renderer()->visible);
    const auto& m = *runner.renderer()->material;
    EXPECT_EQ(m.color(), (platform::Color{1, 0, 0, 1}));
    // The file gives emission three numbers, and the missing alpha becomes 1.
    EXPECT_EQ(m.getColor(platform::kEmissionProperty), (platform::Color{0, 1, 0, 1}));
    EXPECT_EQ(m.shader, "Unlit");
    EXPECT_EQ(m.texture, "Checkerboard-big");
    EXPECT_EQ(m.getFloat("_ValueX"), 0.25f);

    Object& cam = object("/Cam");
    ASSERT_TRUE(cam.camera() && cam.light());
    // "main": true is what makes this object the engine's main camera; the light on the same
    // object does not get in the way.
    EXPECT_EQ(engine.mainCamera(), &cam);
    EXPECT_EQ(cam.camera()->fov, 70.0f);
    EXPECT_EQ(cam.camera()->farClip, 500.0f);
    EXPECT_EQ(cam.light()->kind, platform::Light::Kind::Point);
    EXPECT_EQ(cam.light()->range, 30.0f);

    auto* audio = object("/Music").audio();
    ASSERT_TRUE(audio);
    EXPECT_EQ(audio->clipName(), "theme");
    EXPECT_TRUE(audio->loop());
    EXPECT_EQ(audio->volume(), 0.5f);
    EXPECT_FALSE(audio->playOnAwake());

    auto* canvas = object("/Hud").ui()->as<platform::Canvas>();
    ASSERT_TRUE(canvas);
    EXPECT_EQ(canvas->referenceSize, (platform::Vec2{1080, 1920}));
    const auto* steer = object("/Hud/Steer").ui();
    ASSERT_TRUE(steer && steer->as<platform::Slider>());
    EXPECT_EQ(steer->as<platform::Slider>()->value, 5.0f);
    EXPECT_TRUE(steer->as<platform::Slider>()->wholeNumbers);
    EXPECT_EQ(steer->layout().anchorMax, (platform::Vec2{1, 0.2f}));
    EXPECT_EQ(steer->layout().offsetMin, (platform::Vec2{10, 10}));
    const auto* score = object("/Hud/Score").ui();
    ASSERT_TRUE(score && score->as<platform::Label>());
    EXPECT_EQ(score->as<platform::Label>()->align, platform::Label::Align::Right);
    // The file's "blocksPointer" key ends up as the element's raycastTarget flag.
    EXPECT_TRUE(score->raycastTarget());
}

// The core of the format that every tool and test relies on, as the architecture page shows it
// (with test script classes in place of the game's).
constexpr std::string_view kCoreExample = R"({
  "name": "run",
  "templates": { "coin": { "name": "Coin", "tag": "coin", "collider": {"sphere": 0.4} } },
  "objects": [
    { "name": "Runner", "tag": "Untagged", "active": true,
      "position": [0, -2.05, 0], "rotation": [0, 0, 0], "scale": [1, 1, 1],
      "collider": {"box": [0.8, 1.6, 0.8]},
      "scripts": [
        {"class": "lfkinds", "fields": {"speed": 5, "block": "template:coin"}},
        {"class": "lfsteer", "fields": {}},
        {"class": "lfkinds", "enabled": false, "fields": {"peer": "@/Runner#lfkinds",
                                                          "text": "@/Hud/Timer"}}
      ],
      "children": [] },
    { "name": "Hud", "ui": {"canvas": {}}, "children": [
      { "name": "Timer", "ui": {"label": {"text": "00"}} },
      { "name": "Retry", "active": false, "ui": {"button": {"label": "Retry"}} },
      { "name": "Steer", "ui": {"slider": {"min": -40, "max": 40, "value": 0,
                                           "onValueChanged": "@/Runner#lfsteer.Slider_Changed2"}} } ] }
  ]
})";

TEST_F(LevelBuildTest, TheCoreOfTheFormatLoadsAsWritten) {
    ASSERT_TRUE(buildText(engine, source, kCoreExample));
    Object& runner = object("/Runner");
    EXPECT_EQ(runner.tag(), "Untagged");
    EXPECT_TRUE(runner.activeSelf());
    expectNear(runner.transform().position(), {0, -2.05f, 0});
    ASSERT_TRUE(runner.collider());
    EXPECT_EQ(runner.collider()->shape, platform::Collider::Shape::Box);
    EXPECT_EQ(runner.collider()->size, (Vec3{0.8f, 1.6f, 0.8f}));
    EXPECT_TRUE(runner.children().empty());

    // The number counts scripts of that class only, starting at 1. The lfsteer between the two
    // lfkinds is skipped, so 2 is the third entry of the file's list.
    auto* mover = runner.scriptByClass("lfkinds", 1);
    auto* run = runner.scriptByClass("lfkinds", 2);
    ASSERT_TRUE(mover && run);
    // static_cast checks nothing at run time; it holds because both scripts were looked up by the
    // class name lfkinds.
    auto& moverFields = static_cast<lfkinds&>(*mover);
    auto& runFields = static_cast<lfkinds&>(*run);
    EXPECT_EQ(moverFields.speed, 5.0f);
    EXPECT_TRUE(mover->enabled());
    EXPECT_FALSE(run->enabled());
    // "@/Runner#lfkinds" fits two scripts on Runner, and the reference binds to the first. The
    // script holding the reference is the second, so it does not point at itself.
    EXPECT_EQ(runFields.peer.get(), mover);
    // Hud comes after Runner in the file, so this is another reference to an object further down.
    EXPECT_EQ(runFields.text.object().get(), &object("/Hud/Timer"));

    ASSERT_TRUE(moverFields.block);
    // The level only defines the coin; an object appears when a script's template field is
    // instantiated.
    const auto coin = engine.instantiate(*moverFields.block, {0, 0, 5}, {});
    ASSERT_TRUE(coin && coin->collider());
    EXPECT_EQ(coin->name(), "Coin");
    EXPECT_EQ(coin->tag(), "coin");
    EXPECT_EQ(coin->collider()->radius, 0.4f);

    ASSERT_TRUE(object("/Hud").ui() && object("/Hud").ui()->as<platform::Canvas>());
    EXPECT_EQ(object("/Hud/Timer").ui()->as<platform::Label>()->text, "00");
    Object& retry = object("/Hud/Retry");
    EXPECT_FALSE(retry.activeSelf());
    ASSERT_TRUE(retry.ui()->as<platform::Button>());
    EXPECT_EQ(retry.ui()->as<platform::Button>()->label, "Retry");
    // The event is queued here and handled during frame(), so the result can be checked only after
    // a frame has run.
    engine.queueUiEvent(
        {platform::UiEvent::Kind::SliderValue, object("/Hud/Steer").ref(), {}, -12});
    engine.frame(1.0 / 60);
    // The list holds just the one queued value: building the slider with value 0 did not call the
    // operation.
    EXPECT_EQ(script<lfsteer>(runner).received, std::vector<float>{-12});
}

// A short mono 16-bit WAV file, so that sources have something to play.
std::string wavBytes() {
    // Writes the lowest byte first, as WAV requires: 8000 is 0x1F40, so in four bytes it becomes
    // 40 1F 00 00.
    auto le = [](uint32_t v, int bytes) {
        std::string out;
        for (int i = 0; i < bytes; ++i) out += static_cast<char>((v >> (8 * i)) & 0xff);
        return out;
    };
    // Each 16-bit sample takes two bytes, so 800 samples make 1600 bytes, a tenth of a second at
    // 8000 samples a second.
    const uint32_t samples = 800, dataBytes = samples * 2;
    // The RIFF size leaves out the first 8 bytes of the 44-byte header: 36 + 1600 = 1636. The
    // later fields must agree with one another: one channel of 2 bytes at 8000 samples a second
    // gives 16000 bytes a second and a block size of 2.
    return "RIFF" + le(36 + dataBytes, 4) + "WAVEfmt " + le(16, 4) + le(1, 2) + le(1, 2) +
           le(8000, 4) + le(16000, 4) + le(2, 2) + le(16, 2) + "data" + le(dataBytes, 4) +
           std::string(dataBytes, '\x10');
}

TEST(LevelBuildAudio, SourcesThatPlayOnAwakeStartWithTheLevelWhenTheirObjectIsActive) {
    TempAssets assets;
    assets.write("audio/theme.wav", wavBytes());
    // Declared before the engine and therefore destroyed after it, since the engine is given only
    // a raw pointer to it.
    platform::Audio audio(std::make_unique<platform::NullAudioBackend>(), {assets.dir() / "audio"});
    platform::Engine engine;
    // This has to be set before the level is built, because sources that play on awake start
    // during the build.
    engine.services().audio = &audio;
    platform::levelfile::FileLevelSource source(assets.dir());
    ASSERT_TRUE(buildText(engine, source, R"({"objects": [
        {"name": "Music", "audio": {"clip": "theme", "loop": true}},
        {"name": "Quiet", "audio": {"clip": "theme", "loop": true, "playOnAwake": false}},
        {"name": "Off", "active": false, "children": [{"name": "Inside", "audio": {"clip": "theme", "loop": true}}]}]})"));
    EXPECT_TRUE(engine.find("/Music")->audio()->isPlaying());
    EXPECT_FALSE(engine.find("/Quiet")->audio()->isPlaying());
    // Inside is active itself, but its parent is not, and that is enough to hold the sound back.
    EXPECT_FALSE(engine.find("/Off/Inside")->audio()->isPlaying());
    // Activating the parent starts the source that was held back, without a further load or a
    // frame.
    engine.find("/Off")->setActive(true);
    EXPECT_TRUE(engine.find("/Off/Inside")->audio()->isPlaying());
}

TEST_F(LevelBuildTest, EnvironmentReplacesTheDefaultsAndOmittedKeysKeepThem) {
    ASSERT_TRUE(buildText(
        engine, source,
        R"({"environment": {"ambient": [0.1, 0.2, 0.3, 1], "fog": false}, "objects": []})"));
    EXPECT_EQ(engine.environment().ambient, (platform::Color{0.1f, 0.2f, 0.3f, 1}));
    EXPECT_FALSE(engine.environment().fog);
    // The file does not mention sky, so it keeps the default, which is off.
    EXPECT_FALSE(engine.environment().sky);
    ASSERT_TRUE(buildText(
        engine, source,
        R"({"environment": {"fog": {"color": [1, 1, 1], "start": 5, "end": 50}}, "objects": []})"));
    // "fog" takes either false or an object, and giving the object form switches it on.
    EXPECT_TRUE(engine.environment().fog);
    EXPECT_EQ(engine.environment().fogEnd, 50.0f);
    // The first level set ambient to (0.1, 0.2, 0.3) and the second leaves it out. It must return
    // to the engine's default and not carry over from the level before.
    EXPECT_EQ(engine.environment().ambient, platform::Engine::Environment{}.ambient);
}

TEST_F(LevelBuildTest, SliderEventsCallTheBoundOperation) {
    // lfother stands first on Runner, so the event reaches lfsteer only if the binding goes by
    // class and not by position.
    ASSERT_TRUE(buildText(engine, source, R"({"objects": [
        {"name": "Runner", "scripts": [{"class": "lfother"}, {"class": "lfsteer"}]},
        {"name": "Steer", "ui": {"slider": {"min": -40, "max": 40, "onValueChanged": "@/Runner#lfsteer.Slider_Changed2"}}}]})"));
    auto& steer = script<lfsteer>(object("/Runner"));
    engine.queueUiEvent({platform::UiEvent::Kind::SliderValue, object("/Steer").ref(), {}, 12.5f});
    engine.frame(1.0 / 60);
    // 99 lies above the slider's max of 40, so the operation receives 40. The earlier 12.5 is
    // within range and arrives unrounded, as wholeNumbers is not set.
    engine.queueUiEvent({platform::UiEvent::Kind::SliderValue, object("/Steer").ref(), {}, 99});
    engine.frame(1.0 / 60);
    EXPECT_EQ(steer.received, (std::vector<float>{12.5f, 40}));
}

TEST_F(LevelBuildTest, OnlyObjectsMarkedToSurviveOutliveALoad) {
    // Only Music carries the mark, and its child Track must stay with it.
    assets.write("levels/00-first.json", R"({"objects": [
        {"name": "Music", "surviveLoads": true, "children": [{"name": "Track"}]}, {"name": "Menu"}]})");
    assets.write("levels/01-second.json", R"({"objects": [{"name": "Run"}]})");
    platform::levelfile::FileLevelSource files(assets.dir());
    // The engine gets the address of a local, so the source has to stay alive for as long as
    // levels are loaded through it.
    engine.setLevelSource(&files);
    ASSERT_TRUE(engine.loadLevelNow(0));
    ASSERT_TRUE(engine.loadLevelNow(1));
    EXPECT_TRUE(engine.find("/Music/Track"));
    EXPECT_TRUE(engine.find("/Run"));
    EXPECT_FALSE(engine.find("/Menu"));
}

TEST_F(LevelBuildTest, ALevelWithErrorsLeavesThePreviousLevelAndLogsWhy) {
    assets.write("levels/00-good.json", R"({"objects": [{"name": "Menu"}]})");
    // The file lies in the asset folder but outside levels/, so only the override makes it a
    // level. Its errors still use the short "assets/" path.
    const auto bad =
        assets.write("elsewhere/bad.json", R"({"objects": [{"name": "Run", "scale": 1}]})");
    platform::levelfile::FileLevelSource files(assets.dir());
    files.overrideLevel(1, bad);
    engine.setLevelSource(&files);
    ASSERT_TRUE(engine.loadLevelNow(0));
    std::string error;
    // The level is checked before the old one is taken down, so on failure Menu and level index 0
    // remain.
    EXPECT_FALSE(engine.loadLevelNow(1, &error));
    EXPECT_EQ(error, "assets/elsewhere/bad.json: /objects/0/scale: expected [x, y, z], got 1");
    // The log carries the same text as the error argument, with the level's number in front.
    EXPECT_TRUE(platform::Log::contains("level 1 not loaded: " + error));
    EXPECT_TRUE(engine.find("/Menu"));
    EXPECT_EQ(engine.levelIndex(), 0);
}

// --- template copies ---------------------------------------------------------------------------

constexpr const char* kSpawnerLevel = R"({
    "templates": {
      "block": {"name": "Block", "tag": "floor", "position": [100, 100, 100], "scale": [1, 2, 1],
        "scripts": [{"class": "lfkinds", "fields": {"target": "@./Body/Slot", "targets": ["@.", "@/Runner"],
                                                     "peer": "@./Body#lfkinds", "block": "template:coin"}}],
        "children": [{"name": "Body", "position": [0, 0, 2],
                      "scripts": [{"class": "lfkinds", "fields": {"count": 3}}],
                      "children": [{"name": "Slot", "position": [1, 0, 0]}]}]},
      "coin": {"name": "Coin", "active": false, "collider": {"sphere": 0.4},
               "scripts": [{"class": "lforder", "fields": {"value": 5}}]}},
    "objects": [
      {"name": "Runner"},
      {"name": "Spawner", "scripts": [{"class": "lfkinds", "fields": {"block": "template:block"}}]}]})";

// Builds kSpawnerLevel before each test and keeps the template held by Spawner's script, so the
// tests can copy it directly.
class TemplateCopyTest : public LevelBuildTest {
protected:
    void SetUp() override {
        // The base clears the list of awakened scripts, which must happen before this level's
        // scripts wake.
        LevelBuildTest::SetUp();
        ASSERT_TRUE(buildText(engine, source, kSpawnerLevel));
        block = script<lfkinds>(object("/Spawner")).block;
        // A fatal failure in SetUp() makes gtest skip the test body, so the tests may dereference
        // block without checking it.
        ASSERT_TRUE(block);
    }
    platform::TemplateRef block;
};

TEST_F(TemplateCopyTest, ACopyStandsWhereItIsAskedWithTheTemplatesNameAndScale) {
    const auto copy = engine.instantiate(*block, {5, 0, 10}, platform::Quat::euler({0, 90, 0}));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->name(), "Block");
    EXPECT_EQ(copy->tag(), "floor");
    // The template's own position, (100, 100, 100), gives way to the position asked for, while its
    // scale of (1, 2, 1) is kept.
    expectNear(copy->transform().position(), {5, 0, 10});
    expectNear(copy->transform().eulerAngles(), {0, 90, 0});
    expectNear(copy->transform().localScale(), {1, 2, 1});
    // Body sits at (0, 0, 2) in the copy. The z scale of 1 leaves that alone, the 90 degree turn
    // makes it (2, 0, 0), and adding (5, 0, 10) gives (7, 0, 10).
    expectNear(copy->findChild("Body")->transform().position(), {7, 0, 10});
}

TEST_F(TemplateCopyTest, ACopyUnderAParentStandsAtTheGivenWorldPose) {
    Object& parent = object("/Runner");
    parent.transform().setPosition({0, 0, 50});
    parent.transform().setEulerAngles({0, 180, 0});
    const auto copy = engine.instantiate(*block, {1, 2, 3}, platform::Quat{}, &parent);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->parent(), &parent);
    expectNear(copy->transform().position(), {1, 2, 3});
    // The local position is worked back from the world one: (1, 2, 3) less the parent's (0, 0, 50)
    // is (1, 2, -47), and undoing the 180 degree turn about y flips x and z to give (-1, 2, 47).
    expectNear(copy->transform().localPosition(), {-1, 2, 47});
}

TEST_F(TemplateCopyTest, EachCopysOwnReferencesPointIntoThatCopyAndLevelPathsIntoTheLevel) {
    const auto first = engine.instantiate(*block, {}, {});
    const auto second = engine.instantiate(*block, {0, 0, 30}, {});
    for (const auto& copy : {first, second}) {
        auto& k = script<lfkinds>(*copy);
        Object* body = copy->findChild("Body");
        ASSERT_TRUE(body);
        EXPECT_EQ(k.target.get(), body->findChild("Slot"));
        ASSERT_EQ(k.targets.size(), 2u);
        // "@." means the root of the copy itself, so it differs between the two copies, while
        // "@/Runner" below is the same level object for both.
        EXPECT_EQ(k.targets[0], copy);
        EXPECT_EQ(k.targets[1].get(), &object("/Runner"));
        ASSERT_TRUE(k.peer);
        // The root and Body both have an lfkinds. The peer must be the one on Body, and its count
        // of 3 confirms that.
        EXPECT_EQ(&k.peer->object(), body);
        EXPECT_EQ(k.peer->count, 3);
    }
    // If references were bound once per template instead of once per copy, both copies would share
    // one Slot.
    EXPECT_NE(script<lfkinds>(*first).target, script<lfkinds>(*second).target);
}

TEST_F(TemplateCopyTest, ACopysScriptsAreAwakeAtOnceAndItsOwnTemplatesCopyToo) {
    // The coin template is taken from a script on a copy of the block, which shows that template
    // references inside a template are usable too.
    auto coin = script<lfkinds>(*engine.instantiate(*block, {}, {})).block;
    ASSERT_TRUE(coin);
    lforder::awakened().clear();
    const auto made = engine.instantiate(*coin, {0, 1, 0}, {});
    ASSERT_TRUE(made);
    // No frame has run, so the script woke within instantiate(). It wakes although the template is
    // inactive, and the copy stays inactive.
    EXPECT_EQ(lforder::awakened(), std::vector<std::string>{"/Coin"});
    EXPECT_FALSE(made->activeSelf());
    EXPECT_EQ(script<lforder>(*made).value, 5);
    ASSERT_TRUE(made->collider());
    EXPECT_EQ(made->collider()->radius, 0.4f);
}

TEST_F(TemplateCopyTest, ATemplateKeptByAScriptStillCopiesAfterItsLevelIsGone) {
    // This destroys the Runner that "@/Runner" in the template was bound to, while the fixture's
    // block keeps the template itself.
    for (Object* root : engine.roots()) engine.destroyImmediate(*root);
    // The new level has a Runner at the same path, so an empty targets[1] below shows that the
    // path is not looked up again for a later copy.
    ASSERT_TRUE(buildText(engine, source, R"({"objects": [{"name": "Runner"}]})"));
    const auto copy = engine.instantiate(*block, {}, {});
    ASSERT_TRUE(copy);
    auto& k = script<lfkinds>(*copy);
    EXPECT_TRUE(k.target);
    EXPECT_FALSE(k.targets[1]);  // the Runner of the template's level went with it
}

// --- size --------------------------------------------------------------------------------------

TEST_F(LevelBuildTest, AThousandObjectLevelLoadsWhole) {
    ASSERT_TRUE(buildText(engine, source, bigLevel(1000)));
    EXPECT_EQ(engine.objectCount(), 1000u);
    Object& last = object("/Block999");
    EXPECT_EQ(script<lfkinds>(last).count, 999);
    // The last block's reference reaches back to the first, so binding works across the whole
    // length of the level.
    EXPECT_EQ(script<lfkinds>(last).target.get(), &object("/Block0"));
    EXPECT_EQ(script<lforder>(last).value, 999);
    expectNear(last.transform().position(), {0, 0, 999});
    // One waking per object: a script missed or woken twice would change the count.
    EXPECT_EQ(lforder::awakened().size(), 1000u);
}

}  // namespace
}  // namespace levelfile_test
