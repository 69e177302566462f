/*
 * Turns the store's save problem into a strip of text over the finished frame. draw() asks the
 * engine's prefs for the problem on each call and hands it to items(), which gets the wording from
 * text() and lays out a panel and a label through add(). The problem itself is not kept between
 * frames, so the strip is gone as soon as the store reports none.
 */
#include "platform/app/sdl/save_notice.h"

#include <string_view>

#include "platform/prefs/prefs.h"

namespace platform::sdl {
namespace {

struct Words {
    // Views of string literals, so they outlive wordsOf(); a string built there at run time would
    // dangle.
    std::string_view key, english;
};

Words wordsOf(SaveProblem problem) {
    switch (problem) {
        case SaveProblem::DiskFull:
            return {"notice.save_disk_full", "Progress can't be saved: the disk is full"};
        case SaveProblem::ReadOnly:
            return {"notice.save_read_only",
                    "Progress can't be saved: the save folder is read-only"};
        case SaveProblem::Other:
            return {"notice.save_failing", "Progress can't be saved right now"};
        case SaveProblem::None:
            break;
    }
    // The empty key tells text() that there is nothing to show.
    return {};
}

}  // namespace

std::string SaveNotice::text(SaveProblem problem, const Engine* engine) {
    const auto [key, english] = wordsOf(problem);
    if (key.empty()) return {};
    return engine ? engine->frontText(std::string(key), english) : std::string(english);
}

const std::vector<render::UiDrawItem>& SaveNotice::items(SaveProblem problem, const Engine* engine,
                                                         Vec2 screen) {
    // Items point into elements_, so both are emptied together, and a list returned by an earlier
    // call is overwritten.
    items_.clear();
    elements_.clear();
    std::string shown = text(problem, engine);
    if (shown.empty()) return items_;
    const float scale = canvasScale(Canvas{}.referenceSize, screen);
    // Under the score and the coins, over the sky: a calm dark strip, not a warning colour.
    add(Panel{{0.08f, 0.09f, 0.14f, 0.72f}}, {{0, 1}, {1, 1}, {40, -216}, {-40, -156}}, screen,
        scale);
    Label label;
    label.text = std::move(shown);
    label.fontSize = 17;
    label.color = {1, 0.93f, 0.78f, 1};
    // Inset from the strip by 10 units at the sides and 2 above and below.
    add(std::move(label), {{0, 1}, {1, 1}, {50, -214}, {-50, -158}}, screen, scale);
    return items_;
}

void SaveNotice::add(UiElement::Control control, RectLayout layout, Vec2 screen, float scale) {
    UiElement& e = elements_.emplace_back(std::move(control), layout);
    items_.push_back({&e, nullptr, layout.resolve({0, 0, screen.x, screen.y}, scale), scale});
}

void SaveNotice::draw(render::Renderer& renderer, Engine& engine, int width, int height) {
    const SaveProblem problem = engine.prefs().saveProblem();
    if (problem == SaveProblem::None) return;
    renderer.renderOverlay(items(problem, &engine, {float(width), float(height)}), width, height);
}

}  // namespace platform::sdl
