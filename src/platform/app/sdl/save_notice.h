#pragma once
// The small notice a player sees while saving fails (a full disk, a read-only folder): one line
// at the top of the screen, under the score, clear of the runner and the slider, in the game's
// chosen language. It goes away once a save goes through again. The window and the browser
// draw it over the frame.
#include <array>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/prefs/prefs.h"
#include "platform/prefs/prefs_store.h"
#include "platform/render/renderer.h"
#include "platform/render/ui_renderer.h"
#include "platform/text/text_table.h"

namespace platform::sdl {

class SaveNotice {
public:
    explicit SaveNotice(std::filesystem::path assets) : assets_(std::move(assets)) {}

    // The text for a problem in a language (the game's "lang" number: 0 English ... 7 Italian);
    // empty while saving works.
    std::string text(SaveProblem problem, int language);
    // What to draw over a frame of `screen` pixels; nothing while saving works.
    const std::vector<render::UiDrawItem>& items(SaveProblem problem, int language, Vec2 screen);
    // Draws it over the frame just rendered, in the language the game's store holds.
    void draw(render::Renderer& renderer, const Prefs& prefs, int width, int height);

private:
    const text::TextTable* table(int language);
    void add(UiElement::Control control, RectLayout layout, Vec2 screen, float scale);

    std::filesystem::path assets_;
    std::array<std::shared_ptr<const text::TextTable>, 8> tables_;
    std::deque<UiElement> elements_;  // stable addresses for the items
    std::vector<render::UiDrawItem> items_;
};

}  // namespace platform::sdl
