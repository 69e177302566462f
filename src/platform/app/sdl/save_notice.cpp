#include "platform/app/sdl/save_notice.h"

#include "platform/base/log.h"

namespace platform::sdl {
namespace {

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

const text::TextTable* SaveNotice::table(std::string_view language) {
    auto found = tables_.find(language);
    if (found == tables_.end()) {
        auto loaded = text::loadTextTable(assets_, language);
        if (!loaded.error.empty()) Log::write("window", loaded.error);
        found = tables_.emplace(std::string(language), loaded.table).first;
    }
    return found->second.get();
}

std::string SaveNotice::text(SaveProblem problem, std::string_view language) {
    const std::string_view key = keyOf(problem);
    if (key.empty()) return {};
    for (const std::string_view tried : {language, std::string_view("en")}) {
        if (const auto* texts = table(tried))
            if (const std::string* found = texts->find(key)) return *found;
    }
    return "Progress can't be saved";  // no text file at all: still say it
}

const std::vector<render::UiDrawItem>& SaveNotice::items(SaveProblem problem,
                                                         std::string_view language, Vec2 screen) {
    items_.clear();
    elements_.clear();
    std::string shown = text(problem, language);
    if (shown.empty()) return items_;
    const float scale = canvasScale(Canvas{}.referenceSize, screen);
    // Under the score and the coins, over the sky: a calm dark strip, not a warning colour.
    add(Panel{{0.08f, 0.09f, 0.14f, 0.72f}}, {{0, 1}, {1, 1}, {40, -216}, {-40, -156}}, screen,
        scale);
    Label label;
    label.text = std::move(shown);
    label.fontSize = 17;
    label.color = {1, 0.93f, 0.78f, 1};
    add(std::move(label), {{0, 1}, {1, 1}, {50, -214}, {-50, -158}}, screen, scale);
    return items_;
}

void SaveNotice::add(UiElement::Control control, RectLayout layout, Vec2 screen, float scale) {
    UiElement& e = elements_.emplace_back(std::move(control), layout);
    items_.push_back({&e, nullptr, layout.resolve({0, 0, screen.x, screen.y}, scale), scale});
}

void SaveNotice::draw(render::Renderer& renderer, SaveProblem problem, std::string_view language,
                      int width, int height) {
    if (problem == SaveProblem::None) return;
    renderer.renderOverlay(items(problem, language, {float(width), float(height)}), width, height);
}

}  // namespace platform::sdl
