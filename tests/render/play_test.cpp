// `runner play` without a display, and in a window on a virtual X display (Xvfb, which the
// project's ./run installs; the test is skipped only where it cannot be found).
#include <gtest/gtest.h>

#include "render_test_support.h"

namespace {

using render_test::kTestAssets;
using render_test::run;
using render_test::Scratch;

TEST(Play, WithoutADisplayItSaysSoInOneLineAndPointsAtTheHeadlessCommands) {
    Scratch dir;
    const auto r =
        run({"play", "--save-dir", (dir.path() / "save").string()},
            {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"DRIFT_ASSETS", kTestAssets.string()}}, dir,
            std::chrono::seconds(20));
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    for (const char* part : {"no display", "runner autoplay", "runner shot"})
        EXPECT_NE(r.err.find(part), std::string::npos) << r.err;
}

TEST(Play, APictureOfTheLastFrameNeedsTheNumberOfFrames) {
    Scratch dir;
    const auto r = run({"play", "--shot", (dir.path() / "x.png").string()}, {{"DISPLAY", ""}}, dir);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("--shot FILE.png needs --frames N"), std::string::npos) << r.err;
}

// A virtual X display of our own for the length of a test.
class VirtualDisplay {
public:
    VirtualDisplay() {
        for (int number = 90 + getpid() % 50; number < 200 && pid_ < 0; number += 7) {
            const std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
            if (std::filesystem::exists(socket) ||
                std::filesystem::exists("/tmp/.X" + std::to_string(number) + "-lock"))
                continue;
            name_ = ":" + std::to_string(number);
            pid_ = render_test::spawn("Xvfb",
                                      {name_, "-screen", "0", "1024x1024x24", "-nolisten", "tcp"},
                                      {}, "/dev/null", "/dev/null");
            for (int i = 0; i < 100 && pid_ > 0 && !std::filesystem::exists(socket); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            if (!std::filesystem::exists(socket)) stop();
        }
    }
    ~VirtualDisplay() { stop(); }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;
    bool running() const { return pid_ > 0; }
    const std::string& name() const { return name_; }

private:
    void stop() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }
    pid_t pid_ = -1;
    std::string name_;
};

TEST(Play, InAWindowItShowsFramesOfTheLevelAndClosesWhenAsked) {
    VirtualDisplay display;
    if (!display.running()) GTEST_SKIP() << "Xvfb cannot be started here";
    Scratch dir;
    // Mesa's GL driver leaves memory behind as it is unloaded at the window's end, out of reach
    // of a suppression; the renderer's own memory is checked by the picture tests.
    const auto picture = dir.path() / "window.png";
    const auto r = run({"play", "--frames", "30", "--size", "360x640", "--save-dir",
                        (dir.path() / "save").string(), "--shot", picture.string()},
                       {{"DISPLAY", display.name()},
                        {"WAYLAND_DISPLAY", ""},
                        {"DRIFT_ASSETS", kTestAssets.string()},
                        {"ASAN_OPTIONS", "detect_leaks=0"}},
                       dir, std::chrono::seconds(60));
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("[window] 30 frames"), std::string::npos) << r.out;
    EXPECT_NE(r.err.find("[window] first frame shown"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("does not compile"), std::string::npos) << r.err;
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "save" / "prefs.sqlite"));
    // The window shows what the offscreen pictures show: sky on top, course below, the HUD.
    const auto p = render_test::Picture::load(picture);
    ASSERT_TRUE(p) << r.err;
    EXPECT_EQ(p->width, 360);
    EXPECT_GT(p->share({0.3, 0.0, 0.7, 0.19}, render_test::skyBlue), 0.5);
    EXPECT_LT(p->share({0.15, 0.58, 0.85, 0.72}, render_test::skyBlue), 0.05);
    EXPECT_GT(p->share({0.47, 0.895, 0.53, 0.925}, render_test::nearWhite), 0.5);
}

}  // namespace
