#include "platform/app/sdl/replay_overlay.h"

#include "platform/text/text_table.h"

namespace platform::sdl {
namespace {

constexpr const char* kBadgeKey = "replay.badge";

// The languages the game has texts for, by their file names.
const char* textFile(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::German:
            return "de";
        case SystemLanguage::Spanish:
            return "es";
        case SystemLanguage::French:
            return "fr";
        case SystemLanguage::Italian:
            return "it";
        case SystemLanguage::Japanese:
            return "ja";
        case SystemLanguage::Russian:
            return "ru";
        case SystemLanguage::Chinese:
        case SystemLanguage::ChineseSimplified:
        case SystemLanguage::ChineseTraditional:
            return "zh";
        default:
            return "en";
    }
}

}  // namespace

ReplayOverlay::ReplayOverlay(const std::string& badge, Vec2 screen) {
    const float scale = canvasScale(Canvas{}.referenceSize, screen);
    const auto add = [&](UiElement::Control control, RectLayout layout) {
        UiElement& e = elements_.emplace_back(std::move(control), layout);
        items_.push_back({&e, nullptr, layout.resolve({0, 0, screen.x, screen.y}, scale), scale});
        return items_.back().rect;
    };
    // The close button where the pause button is (a replay is not paused by the viewer), the
    // badge under it: clear of the score, the end screen's title, the missions' banner, the
    // runner and the slider.
    const Vec2 topLeft{0, 1};
    add(Panel{{0.6f, 0.1f, 0.16f, 0.88f}, 22}, {topLeft, topLeft, {12, -142}, {152, -98}});
    Label text;
    text.text = badge;
    text.fontSize = 20;
    add(text, {topLeft, topLeft, {14, -142}, {150, -98}});
    Button close;
    close.label = "\u00d7";  // a cross: the same in every language
    close.color = {0.2f, 0.2f, 0.26f, 0.92f};
    close_ = add(close, {topLeft, topLeft, {16, -88}, {84, -20}});
}

std::string replayBadgeText(const std::filesystem::path& assets, SystemLanguage language) {
    for (const char* file : {textFile(language), "en"}) {
        const auto load = text::loadTextTable(assets, file);
        if (const std::string* text = load.table ? load.table->find(kBadgeKey) : nullptr)
            return *text;
    }
    return "Replay";
}

}  // namespace platform::sdl
