// `runner shot` as the render tests use it: pictures of a course level made offscreen, checked
// with colour statistics of the regions where sky, course and HUD belong.
#include <gtest/gtest.h>

#include <map>

#include "platform/render/offscreen_context.h"
#include "render_test_support.h"

namespace {

using render_test::kTestAssets;
using render_test::Picture;
using render_test::run;
using render_test::Scratch;
using Region = Picture::Region;

class ShotTest : public ::testing::Test {
protected:
    Scratch dir;

    render_test::fs::path assets = kTestAssets;

    // A picture of `level` (of the render tests' assets, or a file); fails the test when none.
    std::optional<Picture> shot(const std::vector<std::string>& extra, const std::string& name,
                                render_test::Run* result = nullptr,
                                std::map<std::string, std::string> env = {}) {
        std::vector<std::string> args{"shot", "--out", (dir.path() / name).string()};
        args.insert(args.end(), extra.begin(), extra.end());
        env["DRIFT_ASSETS"] = assets.string();
        const auto r = run(args, env, dir);
        if (result) *result = r;
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.err.find("does not compile"), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find("does not link"), std::string::npos) << r.err;
        auto picture = Picture::load(dir.path() / name);
        EXPECT_TRUE(picture) << "no picture written: " << r.err;
        return picture;
    }
    // A level of the course's look with `objects` added, its camera carrying `cameraScripts` and
    // `skyExtra` added to its sky's settings.
    std::string level(const std::string& objects, const std::string& cameraScripts = "",
                      const std::string& skyExtra = "") {
        return R"({"name": "probe",
          "materials": {"sky": {"shader": "Sky/Gradient",
                                "colors": {"_Top": [0.1, 0.4, 0.9, 1], "_Bottom": [0.7, 0.85, 1, 1])" +
               skyExtra + R"(}}},
          "environment": {"sky": "material:sky"},
          "objects": [
            {"name": "Camera", "position": [0, 3, -6], "rotation": [15, 0, 0],
             "camera": {"main": true, "fov": 60}, "scripts": [)" +
               cameraScripts + R"(]},
            {"name": "Sun", "rotation": [50, -30, 0], "light": {"kind": "directional"}},
            {"name": "Floor", "position": [0, -0.25, 20], "scale": [6, 0.5, 50], "mesh": "box",
             "material": {"color": [0.95, 0.6, 0.3, 1]}})" +
               objects + "]}";
    }
};

const Region kTopCentre{0.3, 0.0, 0.7, 0.19};
const Region kCourse{0.15, 0.58, 0.85, 0.72};
const Region kAhead{0.2, 0.2, 0.8, 0.4};
const Region kDistanceLabel{0.13, 0.03, 0.87, 0.125};
const Region kPauseButton{0.82, 0.035, 0.945, 0.1};
const Region kSliderKnob{0.47, 0.895, 0.53, 0.925};

bool pauseBlue(int r, int, int b) {
    return b > 170 && r < 120;
}

TEST_F(ShotTest, TheCourseShowsSkyAboveTheCourseBelowAndTheHudWhereItBelongs) {
    render_test::Run r;
    const auto p = shot({"--level", "0", "--seconds", "0.5"}, "course.png", &r);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->width, 540);
    EXPECT_EQ(p->height, 960);
    EXPECT_GT(p->lumaSpread(), 25);  // not blank
    EXPECT_GT(p->paletteSize(), 150u);
    EXPECT_GT(p->share(kTopCentre, render_test::skyBlue), 0.5);
    EXPECT_LT(p->share(kCourse, render_test::skyBlue), 0.05);
    EXPECT_GT(p->share(kAhead, render_test::danger), 0.01);  // the red obstacles ahead
    const double text = p->share(kDistanceLabel, render_test::nearWhite);
    EXPECT_GT(text, 0.05);  // the distance's digits...
    EXPECT_LT(text, 0.6);   // ...and not a white block
    EXPECT_GT(p->share(kPauseButton, pauseBlue), 0.6);
    EXPECT_GT(p->share(kSliderKnob, render_test::nearWhite), 0.5);
    // Instancing: the course's hundreds of objects take a handful of draw calls.
    const auto calls = r.out.find(" draw calls");
    ASSERT_NE(calls, std::string::npos) << r.out;
    EXPECT_LT(std::stoi(r.out.substr(r.out.rfind(", ", calls) + 2)), 30) << r.out;
}

// Machines whose software renderer works in 4-wide vectors (no AVX, or a width set by hand) once
// corrupted the heap on the course's lit shapes: a loop that broke out early on a uniform count
// was compiled wrongly there. Every quality must draw the course at that width too.
TEST_F(ShotTest, TheCourseIsDrawnWhereTheRendererWorksInFourWideVectors) {
    for (const char* quality : {"Low", "Medium", "High"}) {
        render_test::Run r;
        const auto p =
            shot({"--level", "0", "--seconds", "0.5", "--quality", quality},
                 std::string(quality) + "-narrow.png", &r, {{"LP_NATIVE_VECTOR_WIDTH", "128"}});
        ASSERT_TRUE(p) << quality << ": " << r.err;
        EXPECT_GT(p->share(kTopCentre, render_test::skyBlue), 0.5) << quality;
        EXPECT_GT(p->share(kAhead, render_test::danger), 0.01) << quality;
    }
}

TEST_F(ShotTest, EveryQualityLevelShowsTheSameSceneWithItsOwnCosts) {
    std::vector<Picture> pictures;
    for (const char* quality : {"Low", "Medium", "High"}) {
        const auto p = shot({"--level", "0", "--quality", quality}, std::string(quality) + ".png");
        ASSERT_TRUE(p) << quality;
        EXPECT_GT(p->share(kTopCentre, render_test::skyBlue), 0.5) << quality;
        EXPECT_LT(p->share(kCourse, render_test::skyBlue), 0.05) << quality;
        EXPECT_GT(p->share(kPauseButton, pauseBlue), 0.6) << quality;
        pictures.push_back(*p);
    }
    for (const Picture* other : {&pictures[0], &pictures[2]}) {
        EXPECT_GT(pictures[1].difference(*other), 0.2);  // each level looks its own...
        EXPECT_LT(pictures[1].difference(*other), 25);   // ...of the same scene
    }
    // High darkens the corners (its vignette) where the sky is otherwise the same.
    const Region corner{0.0, 0.19, 0.04, 0.21};
    EXPECT_LT(pictures[2].mean(corner).b, pictures[1].mean(corner).b - 5);
}

// Of the distance's white digits, the pixels along their edges (between the sky behind them, red
// below 190, and white) per pixel inside them.
double edgeShare(const Picture& p) {
    const double edge = p.share(kDistanceLabel, [](int r, int, int) { return r > 195 && r < 240; });
    const double inside = p.share(kDistanceLabel, [](int r, int, int) { return r >= 240; });
    return inside > 0 ? edge / inside : 1;
}

TEST_F(ShotTest, AtAPhonesFullSizeTheWorldIsDrawnSmallerAndTheUiAtFullSize) {
    struct Case {
        const char* quality;
        const char* world540;
        const char* world1080;
    };
    for (const Case& c : {Case{"Low", "324x576", "432x768"}, Case{"Medium", "540x960", "540x960"},
                          Case{"High", "540x960", "540x960"}}) {
        render_test::Run small, large;
        const auto p540 = shot({"--level", "0", "--quality", c.quality}, "small.png", &small);
        const auto p1080 = shot({"--level", "0", "--quality", c.quality, "--size", "1080x1920"},
                                "large.png", &large);
        ASSERT_TRUE(p540 && p1080) << c.quality;
        EXPECT_NE(small.out.find(std::string("(the world at ") + c.world540 + ")"),
                  std::string::npos)
            << small.out;
        EXPECT_NE(large.out.find(std::string("(the world at ") + c.world1080 + ")"),
                  std::string::npos)
            << large.out;
        // The world spread over the whole screen, the HUD where it belongs.
        EXPECT_EQ(p1080->width, 1080);
        EXPECT_GT(p1080->share(kTopCentre, render_test::skyBlue), 0.5) << c.quality;
        EXPECT_LT(p1080->share(kCourse, render_test::skyBlue), 0.05) << c.quality;
        EXPECT_GT(p1080->share(kAhead, render_test::danger), 0.01) << c.quality;
        EXPECT_GT(p1080->share(kPauseButton, pauseBlue), 0.6) << c.quality;
        // Text drawn at the screen's size has edges as thin at twice the pixels, so half as many
        // edge pixels for each inside them; text drawn small and spread would keep the share.
        EXPECT_LT(edgeShare(*p1080), 0.7 * edgeShare(*p540)) << c.quality;
    }
}

// Mesa's software renderer has a fast path for simple passes, which it paints red instead when
// asked (LP_PERF=no_shade). At a phone's size the spread of the world over the screen must take
// it at every quality, or the frame pays for each of its two million pixels in full: a depth
// buffer on the output, an RGBA output or a pass that is not a rectangle would each lose it.
TEST_F(ShotTest, AtAPhonesSizeTheWorldIsSpreadAlongTheSoftwareRenderersFastPath) {
    std::string error;
    const auto context = platform::render::OffscreenContext::create(error);
    if (!context || context->description().find("llvmpipe") == std::string::npos)
        GTEST_SKIP() << "not Mesa's software renderer: "
                     << (context ? context->description() : error);
    for (const char* quality : {"Low", "Medium", "High"}) {
        render_test::Run r;
        const auto p = shot({"--level", "0", "--quality", quality, "--size", "1080x1920"},
                            std::string(quality) + "-fast.png", &r, {{"LP_PERF", "no_shade"}});
        ASSERT_TRUE(p) << quality << ": " << r.err;
        EXPECT_GT(
            p->share(kAhead, [](int red, int g, int b) { return red > 250 && g < 5 && b < 5; }),
            0.99)
            << quality;
    }
}

TEST_F(ShotTest, AWideWindowKeepsTheHudOnScreenAndUsable) {
    const auto p = shot({"--level", "0", "--size", "1280x400"}, "wide.png");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->width, 1280);
    // The pause button keeps to the top right corner at the canvas's scale (400 / 960).
    EXPECT_GT(p->share({0.968, 0.05, 0.99, 0.1}, pauseBlue), 0.6);
    EXPECT_GT(p->share({0.42, 0.02, 0.58, 0.12}, render_test::nearWhite), 0.03);
}

TEST_F(ShotTest, TheGlitchDistortsThePictureOnlyWhileItsShiftIsSet) {
    auto glitch = [&](const char* shift) {
        return level("", R"({"class": "ShaderEffect_CorruptedVram", "fields": {"shift": )" +
                             std::string(shift) + "}}");
    };
    const auto plain = shot({"--level", "1", "--seconds", "0.1", "--level-file",
                             dir.write("plain.json", level("")).string()},
                            "plain.png");
    const auto calm = shot({"--level", "1", "--seconds", "0.1", "--level-file",
                            dir.write("calm.json", glitch("0")).string()},
                           "calm.png");
    const auto wild = shot({"--level", "1", "--seconds", "0.1", "--level-file",
                            dir.write("wild.json", glitch("6")).string()},
                           "wild.png");
    ASSERT_TRUE(plain && calm && wild);
    EXPECT_LT(plain->difference(*calm), 0.05);
    EXPECT_GT(plain->difference(*wild), 3);
    // Distorted, the picture is still the scene: sky on top, no blank frame.
    EXPECT_GT(wild->share(kTopCentre, render_test::skyBlue), 0.3);
    EXPECT_GT(wild->lumaSpread(), 25);
}

TEST_F(ShotTest, AMissingShaderTextureOrModelIsLoggedAndShowsPlainly) {
    render_test::Run r;
    const auto p = shot({"--level", "1", "--level-file",
                         dir.write("broken.json", level(R"(,
            {"name": "Odd", "position": [-1.5, 1, 2], "scale": [1.5, 1.5, 1.5], "mesh": "box",
             "material": {"shader": "NoSuchShader"}},
            {"name": "Bare", "position": [1.5, 1, 2], "scale": [1.5, 1.5, 1.5], "mesh": "box",
             "material": {"texture": "no-such-texture"}},
            {"name": "Ghost", "position": [0, 1, 8], "mesh": "nosuchmodel"})"))
                             .string()},
                        "broken.png", &r);
    ASSERT_TRUE(p);
    EXPECT_NE(r.err.find("there is no mesh shader named \"NoSuchShader\""), std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find("there is no texture named \"no-such-texture\""), std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find("model \"nosuchmodel\" is drawn as a box"), std::string::npos) << r.err;
    EXPECT_GT(p->share({0.1, 0.3, 0.5, 0.7}, render_test::magenta), 0.02);  // the stripes
    EXPECT_GT(p->share({0.5, 0.3, 0.9, 0.7}, render_test::magenta), 0.02);  // the checker
}

// A texture laid by world tiles stays where it is in the world: a floor moved and widened under
// it shows the same pattern, where its own texture coordinates carry the pattern along.
TEST_F(ShotTest, AWorldTiledTextureStaysInTheWorldAsItsObjectMoves) {
    auto floor = [&](const std::string& name, const char* placed, const char* tile) {
        const std::string object = std::string(R"(,
            {"name": "Checks", )") +
                                   placed + R"(, "mesh": "plane",
             "material": {"color": [0.9, 0.9, 0.9, 1], "texture": "Checkerboard-big",
                          "floats": {"_WorldTile": )" +
                                   tile + "}}}";
        return shot({"--level", "1", "--seconds", "0.1", "--level-file",
                     dir.write(name + ".json", level(object)).string()},
                    name + ".png");
    };
    const char* here = R"("position": [0, 0.02, 20], "scale": [4, 1, 6])";
    const char* moved = R"("position": [0.7, 0.02, 23.3], "scale": [6, 1, 8])";
    const auto world = floor("world", here, "8"), worldMoved = floor("world-moved", moved, "8");
    const auto own = floor("own", here, "0"), ownMoved = floor("own-moved", moved, "0");
    ASSERT_TRUE(world && worldMoved && own && ownMoved);
    const Region ground{0.0, 0.5, 1.0, 1.0};
    const auto spread = [&](const Picture& p) {
        return p.share(ground, render_test::nearWhite) *
               p.share(ground, [](int r, int g, int b) { return r < 60 && g < 60 && b < 60; });
    };
    EXPECT_GT(spread(*world), 0.04);  // black and white squares both show
    EXPECT_LT(world->difference(*worldMoved), 1.0);
    EXPECT_GT(own->difference(*ownMoved), 5);
}

// The sky's far body: a dark disc with a glowing band across it, where the sky shows without it.
TEST_F(ShotTest, TheSkyShowsItsDiscWhereItStands) {
    auto sky = [&](const std::string& name, const std::string& extra) {
        return shot({"--level", "1", "--seconds", "0.1", "--level-file",
                     dir.write(name + ".json", level("", "", extra)).string()},
                    name + ".png");
    };
    const auto plain = sky("plain", "");
    const auto disc = sky("disc", R"(, "_Disc": [0, 0, 0, 1], "_Ring": [1, 0.5, 0.1, 1]},
                                      "floats": {"_DiscPitch": 8, "_DiscSize": 4, "_RingTilt": 0.25)");
    ASSERT_TRUE(plain && disc);
    const Region centre{0.46, 0.11, 0.54, 0.14};
    const Region beside{0.66, 0.115, 0.72, 0.135};
    const auto dark = [](int r, int g, int b) { return r < 40 && g < 40 && b < 40; };
    const auto glow = [](int r, int g, int b) { return r > 200 && g > 70 && g < 180 && b < 90; };
    EXPECT_GT(plain->share(centre, render_test::skyBlue), 0.9);
    EXPECT_GT(disc->share(centre, dark), 0.9);
    EXPECT_GT(disc->share(beside, glow), 0.3);
    EXPECT_GT(disc->share({0.0, 0.0, 0.2, 0.1}, render_test::skyBlue), 0.9);  // the sky elsewhere
}

const char* const kCrate =
    R"({"name": "Crate", "tag": "die", "position": [0, 0.5, 4.5], "collider": {"box": [1, 1, 0.4]},
        "mesh": "box", "scale": [1, 1, 0.4], "material": {"color": [0.3, 0.2, 0.5, 1]}},)";

// Pictures of what the game's run does to a character: a crash into an obstacle, a booster taken.
// The game's assets give the scripts and the rigged characters; the level is a small stage.
class ShotOfARunTest : public ShotTest {
protected:
    ShotOfARunTest() { assets = render_test::fs::path(DRIFT_SOURCE_DIR) / "assets"; }

    // A sheep running at a crate (unless `crate` is false) on a grey floor, seen from behind;
    // `rigScripts` and `rigChildren` add to the runner's own. As in the run levels, the run
    // script hides the body that holds the character, and a flight the holder above it.
    std::string stage(const std::string& rigScripts = "", const std::string& rigChildren = "",
                      bool crate = true) {
        return R"({"name": "stage",
          "materials": {"sky": {"shader": "Sky/Gradient",
                                "colors": {"_Top": [0.1, 0.4, 0.9, 1], "_Bottom": [0.7, 0.85, 1, 1]}}},
          "environment": {"sky": "material:sky", "fog": false},
          "objects": [
            {"name": "Camera", "position": [0, 2.2, -1.5], "rotation": [14, 0, 0],
             "camera": {"main": true, "fov": 60}},
            {"name": "Sun", "rotation": [50, -30, 0], "light": {"kind": "directional"}},
            {"name": "Floor", "position": [0, -0.25, 20], "scale": [8, 0.5, 50], "mesh": "box",
             "material": {"color": [0.45, 0.45, 0.5, 1]}},
            {"name": "Runner", "tag": "magn", "collider": {"box": [0.6, 1.2, 0.6], "center": [0, 0.6, 0]},
             "scripts": [
               {"class": "movingcamera", "fields": {"speed": 1}},
               {"class": "slider", "fields": {"cul": "@/Runner"}},
               {"class": "die", "fields": {"PCScript": "@/Runner#movingcamera",
                                           "cyl": "@/Runner/Holder/Body", "slider": "@/Hud/Steer"}})" +
               rigScripts + R"(],
             "children": [{"name": "Holder", "children": [{"name": "Body", "children": [{"name": "Sheep", "mesh": "char-sheep"}]}]})" +
               rigChildren + R"(]},
            )" +
               std::string(crate ? kCrate : "") + R"(
            {"name": "Hud", "ui": {"canvas": {}}, "children": [
              {"name": "Steer", "ui": {"slider": {"min": -40, "max": 40, "value": 0,
                                                  "onValueChanged": "@/Runner#slider.Slider_Changed2"}}}]}]})";
    }
};

// The crash's sparks and flash: hot orange to pale yellow, brighter than anything on the stage.
bool sparkHot(int r, int g, int b) {
    return r > 220 && g > 120 && b < 150 && r - b > 100;
}

const Region kAroundTheHit{0.2, 0.25, 0.8, 0.75};

// The lagoon's and cyber map's shapes at Low's and High's detail made the software renderer's
// compiled vertex shaders write past its vertex buffers where it works in 4-wide vectors: the
// process died of heap corruption before its first picture.
TEST_F(ShotOfARunTest, TheMapsAreDrawnWhereTheRendererWorksInFourWideVectors) {
    for (const char* level : {"3", "6"})
        for (const char* quality : {"Low", "High"}) {
            render_test::Run r;
            const auto p = shot({"--level", level, "--seconds", "3", "--quality", quality},
                                std::string("map") + level + quality + "-narrow.png", &r,
                                {{"LP_NATIVE_VECTOR_WIDTH", "128"}});
            EXPECT_TRUE(p) << "level " << level << " " << quality << ": " << r.err;
        }
}

TEST_F(ShotOfARunTest, ACrashIsPicturedAsItGoesOnAfterTheHit) {
    const std::string level = dir.write("stage.json", stage()).string();
    render_test::Run r;
    const auto justAfter =
        shot({"--level", "1", "--level-file", level, "--after-crash", "0.1"}, "hit.png", &r);
    const auto later =
        shot({"--level", "1", "--level-file", level, "--after-crash", "1.5"}, "later.png");
    ASSERT_TRUE(justAfter && later);
    EXPECT_NE(r.out.find("[shot] the run crashed after"), std::string::npos) << r.out;
    EXPECT_GT(justAfter->share(kAroundTheHit, sparkHot), 0.002);  // the burst
    EXPECT_LT(later->share(kAroundTheHit, sparkHot), 0.0005);     // over after a second
    EXPECT_GT(justAfter->difference(*later), 0.5);  // the tumbling double and the kicked view
}

TEST_F(ShotOfARunTest, ARunThatNeverCrashesIsReportedNotPictured) {
    const std::string level = dir.write("clear.json", stage("", "", false)).string();
    const auto r = run({"shot", "--level", "1", "--level-file", level, "--after-crash", "0.1",
                        "--out", (dir.path() / "none.png").string()},
                       {{"DRIFT_ASSETS", assets.string()}}, dir);
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_NE(r.err.find("the run did not crash within 120 game seconds"), std::string::npos)
        << r.err;
    EXPECT_FALSE(render_test::fs::exists(dir.path() / "none.png"));
}

TEST_F(ShotOfARunTest, ABoosterTakenAtTheStartShowsInThePicture) {
    // Only the magnet's taker: taking it shows the wide collector, a red disc round the runner.
    const std::string taker = R"(, {"class": "magnittaker", "fields": {
        "justcoin": "@/Runner/Near", "magnitcoin": "@/Runner/Wide"}})";
    const std::string collectors = R"(, {"name": "Near"}, {"name": "Wide", "active": false,
        "position": [0, 0.05, 0.5], "scale": [3, 0.05, 3], "mesh": "cylinder",
        "material": {"color": [0.9, 0.1, 0.08, 1], "emission": [0.3, 0, 0, 1]}})";
    const std::string level = dir.write("stage.json", stage(taker, collectors)).string();
    const auto running =
        shot({"--level", "1", "--level-file", level, "--seconds", "0.3"}, "run.png");
    const auto magnet =
        shot({"--level", "1", "--level-file", level, "--seconds", "0.3", "--booster", "magnet"},
             "magnet.png");
    ASSERT_TRUE(running && magnet);
    EXPECT_LT(running->share(kAroundTheHit, render_test::danger), 0.001);
    EXPECT_GT(magnet->share(kAroundTheHit, render_test::danger), 0.03);
}

TEST_F(ShotOfARunTest, AFlightHidesTheRunnerWithoutACrash) {
    const std::string taker = R"(, {"class": "magnittaker", "fields": {
        "Player": "@/Runner/Holder", "flyter": "@/Runner/Flyer"}})";
    const std::string flyer = R"(, {"name": "Flyer", "active": false})";
    const std::string level = dir.write("stage.json", stage(taker, flyer)).string();
    const auto flight =
        shot({"--level", "1", "--level-file", level, "--seconds", "0.3", "--booster", "turbo"},
             "flight.png");
    ASSERT_TRUE(flight);
    EXPECT_EQ(flight->share(kAroundTheHit, sparkHot), 0);
}

// A shape that is told not to cast a shadow leaves the floor below it as it is, whether it is a
// primitive or a model of many parts; one that casts darkens it (Medium draws the sun's shadow).
TEST_F(ShotTest, OnlyShapesThatCastShadowsDarkenTheFloor) {
    const Region belowLeft{0.0, 0.3, 0.6, 0.6};  // where the sun throws its shadow
    for (const char* shape : {"box", "runnerman"}) {
        auto picture = [&](const std::string& mesh, const std::string& name) {
            const std::string caster = R"(,
            {"name": "Caster", "position": [0, 2.5, 6], "scale": [2.5, 2.5, 2.5], "mesh": )" +
                                       mesh + "}";
            return shot({"--level", "1", "--seconds", "0.1", "--quality", "Medium", "--level-file",
                         dir.write(name + ".json", level(caster)).string()},
                        name + ".png");
        };
        const std::string quoted = std::string("\"") + shape + "\"";
        const auto casting = picture(quoted, std::string(shape) + "-casting");
        const auto quiet = picture(R"({"name": )" + quoted + R"(, "castShadows": false})",
                                   std::string(shape) + "-quiet");
        ASSERT_TRUE(casting && quiet) << shape;
        const auto luma = [&](const Picture& p) {
            const auto c = p.mean(belowLeft);
            return 0.3 * c.r + 0.59 * c.g + 0.11 * c.b;
        };
        EXPECT_LT(luma(*casting), luma(*quiet) - 2) << shape << " casts no shadow";
    }
}

// A panel over the whole picture is drawn square, so the scene does not show at the screen's
// corners; a smaller panel keeps its rounded corners.
TEST_F(ShotTest, ABackdropOverTheWholePictureHasSquareCorners) {
    const std::string hud = R"(,
        {"name": "Hud", "ui": {"canvas": {}}, "children": [
          {"name": "Backdrop", "ui": {"panel": {"color": [0, 0, 0.4, 1], "cornerRadius": 40},
            "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "offsetMin": [0, 0], "offsetMax": [0, 0]}}},
          {"name": "Card", "ui": {"panel": {"color": [0.9, 0.1, 0.1, 1], "cornerRadius": 40},
            "rect": {"anchorMin": [0.25, 0.25], "anchorMax": [0.75, 0.75], "offsetMin": [0, 0], "offsetMax": [0, 0]}}}]})";
    const auto picture = shot({"--level", "1", "--seconds", "0.1", "--size", "400x400",
                               "--level-file", dir.write("panels.json", level(hud)).string()},
                              "panels.png");
    ASSERT_TRUE(picture);
    const auto backdrop = [](int r, int g, int b) { return r < 20 && g < 20 && b > 80 && b < 120; };
    const auto card = [](int r, int g, int b) { return r > 200 && g < 50 && b < 50; };
    for (const Region corner : {Region{0, 0, 0.02, 0.02}, Region{0.98, 0, 1, 0.02},
                                Region{0, 0.98, 0.02, 1}, Region{0.98, 0.98, 1, 1}})
        EXPECT_GT(picture->share(corner, backdrop), 0.99) << corner.left << " " << corner.top;
    EXPECT_GT(picture->share({0.4, 0.4, 0.6, 0.6}, card), 0.99);
    EXPECT_GT(picture->share({0.25, 0.25, 0.265, 0.265}, backdrop),
              0.5);  // the card's round corner
}

struct BadLine {
    const char* name;
    std::vector<std::string> args;
    const char* message;
};

class ShotCommandLineTest : public ::testing::TestWithParam<BadLine> {};

TEST_P(ShotCommandLineTest, IsRefusedWithAReasonAndNoPicture) {
    Scratch dir;
    std::vector<std::string> args{"shot"};
    args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
    const auto r = run(args, {{"DRIFT_ASSETS", kTestAssets.string()}}, dir);
    EXPECT_EQ(r.status, 2) << r.err;
    EXPECT_NE(r.err.find(GetParam().message), std::string::npos) << r.err;
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "x.png"));
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ShotCommandLineTest,
    ::testing::Values(
        BadLine{"NoOut", {"--level", "0"}, "--out FILE.png is required"},
        BadLine{"NoLevel", {"--out", "x.png"}, "--level N is required"},
        BadLine{"UnknownQuality",
                {"--level", "0", "--out", "x.png", "--quality", "Ultra"},
                "--quality is one of Low, Medium, High, not \"Ultra\""},
        BadLine{"TinySize",
                {"--level", "0", "--out", "x.png", "--size", "10x10"},
                "--size takes WIDTHxHEIGHT"},
        BadLine{"WordForSize",
                {"--level", "0", "--out", "x.png", "--size", "wide"},
                "--size takes WIDTHxHEIGHT"},
        BadLine{"MissingLevel", {"--level", "9", "--out", "x.png"}, "level 9 cannot be opened"},
        BadLine{"SecondsAndAfterCrash",
                {"--level", "0", "--out", "x.png", "--seconds", "1", "--after-crash", "0.1"},
                "--seconds and --after-crash exclude each other"},
        BadLine{"UnknownBooster",
                {"--level", "0", "--out", "x.png", "--booster", "rocket"},
                "--booster is one of magnet, shield, turbo, not \"rocket\""},
        BadLine{"NoTakerOfBoosters",
                {"--level", "0", "--out", "x.png", "--booster", "magnet"},
                "level 0 has nothing that takes a booster"}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

}  // namespace
