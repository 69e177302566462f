#include "platform/app/sdl/save_notice.h"

#include <string_view>

#include "platform/base/log.h"
#include "state/keys.h"

namespace platform::sdl {
namespace {

// The text files in the order of the game's language numbers.
constexpr std::array<std::string_view, 8> kLanguages{"en", "ru", "de", "zh",
                                                     "fr", "es", "ja", "it"};

std::string_view keyOf(SaveProblem problem) {
    switch (problem) {
        case SaveProblem::DiskFull:
            return "notice.save_disk_full";
        case SaveProblem::ReadOnly:
            return "notice.save_read_only";
        case SaveProblem::Other:
            return "notice.save_failing";
        case SaveProblem::None:
            break;
    }
    return {};
}

}  // namespace

const text::TextTable* SaveNotice::table(int language) {
    const auto index = language >= 0 && language < static_cast<int>(kLanguages.size())
                           ? static_cast<std::size_t>(language)
                           : 0;
    if (!tables_[index]) {
        auto loaded = text::loadTextTable(assets_, kLanguages[index]);
        if (!loaded.error.empty()) Log::write("window", loaded.error);
        tables_[index] = loaded.table;
    }
    return tables_[index].get();
}

std::string SaveNotice::text(SaveProblem problem, int language) {
    const std::string_view key = keyOf(problem);
    if (key.empty()) return {};
    for (const int tried : {language, 0}) {
        if (const auto* texts = table(tried))
            if (const std::string* found = texts->find(key)) return *found;
    }
    return "Progress can't be saved";  // no text file at all: still say it
}

const std::vector<render::UiDrawItem>& SaveNotice::items(SaveProblem problem, int language,
                                                         Vec2 screen) {
    items_.clear();
    elements_.clear();
    std::string shown = text(problem, language);
    if (shown.empty()) return items_;
    const float scale = canvasScale(Canvas{}.referenceSize, screen);
    // Under the score and the coins, over the sky: a calm dark strip, not a warning colour.
    add(Panel{{0.08f, 0.09f, 0.14f, 0.72f}}, {{0, 1}, {1, 1}, {44, -186}, {-44, -134}}, screen,
        scale);
    Label label;
    label.text = std::move(shown);
    label.fontSize = 17;
    label.color = {1, 0.93f, 0.78f, 1};
    add(std::move(label), {{0, 1}, {1, 1}, {56, -184}, {-56, -136}}, screen, scale);
    return items_;
}

void SaveNotice::add(UiElement::Control control, RectLayout layout, Vec2 screen, float scale) {
    UiElement& e = elements_.emplace_back(std::move(control), layout);
    items_.push_back({&e, nullptr, layout.resolve({0, 0, screen.x, screen.y}, scale), scale});
}

void SaveNotice::draw(render::Renderer& renderer, const Prefs& prefs, int width, int height) {
    const SaveProblem problem = prefs.saveProblem();
    if (problem == SaveProblem::None) return;
    const auto& shown = items(problem, prefs.getInt(keys::lang, 0), {float(width), float(height)});
    renderer.renderOverlay(shown, width, height);
}

}  // namespace platform::sdl
