// Every button and slider of every shipped level takes a finger on a phone: at least 48 CSS
// pixels each way on a 412 x 915 screen at a pixel ratio of 2.6, wherever its panel opens.
// Panels that start hidden are measured too, as they will stand once they are shown.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/app/game/game.h"
#include "platform/app/headless/headless_game.h"
#include "platform/ui/ui_layout.h"
#include "support/temp_dir.h"

namespace {

using platform::Object;
using platform::Rect;
using platform::Vec2;

constexpr float kRatio = 2.6f;
constexpr float kFingerCss = 48;

struct Small {
    std::string path;
    float widthCss, heightCss;
};

bool takesAFinger(const platform::UiElement& ui) {
    return ui.as<platform::Button>() || ui.as<platform::Slider>() || ui.as<platform::Joystick>();
}

// Lays out `object` and everything below it as the UI layout does, but shown or hidden alike.
void measure(const Object& object, const Rect& parentRect, float scale, Vec2 screen,
             const std::string& parentPath, std::vector<Small>& small) {
    const std::string path = parentPath + "/" + object.name();
    Rect rect = parentRect;
    if (const platform::UiElement* ui = object.ui()) {
        if (const auto* canvas = ui->as<platform::Canvas>()) {
            rect = {0, 0, screen.x, screen.y};
            scale = platform::canvasScale(canvas->referenceSize, screen);
        } else {
            rect = ui->layout().resolve(parentRect, scale, screen);
        }
        const float w = rect.width / kRatio, h = rect.height / kRatio;
        if (takesAFinger(*ui) && (w < kFingerCss || h < kFingerCss)) small.push_back({path, w, h});
    }
    for (const Object* child : object.children()) measure(*child, rect, scale, screen, path, small);
}

std::vector<std::filesystem::path> shippedLevels() {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(
             std::filesystem::path(DRIFT_SOURCE_DIR) / "assets" / "levels"))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

TEST(TouchTargetsTest, EveryButtonAndSliderOfEveryLevelTakesAFingerOnAPhoneInPortrait) {
    const Vec2 screen{412 * kRatio, 915 * kRatio};
    const auto files = shippedLevels();
    ASSERT_GE(files.size(), 8u);
    for (const auto& file : files) {
        const int index = std::stoi(file.filename().string().substr(0, 2));
        support::TempDir saves;
        platform::headless::HeadlessGame headless({saves.path(), {}, 1});
        platform::Engine& engine = headless.game().engine();
        engine.setScreenSize(screen);
        std::string error;
        ASSERT_TRUE(engine.loadLevelNow(index, &error)) << file << ": " << error;
        const float defaultScale = platform::canvasScale(platform::Canvas{}.referenceSize, screen);
        std::vector<Small> small;
        for (const Object* root : engine.roots())
            measure(*root, {0, 0, screen.x, screen.y}, defaultScale, screen, "", small);
        for (const Small& s : small)
            ADD_FAILURE() << file.filename().string() << " " << s.path << " is " << s.widthCss
                          << " x " << s.heightCss << " CSS px";
    }
}

}  // namespace
