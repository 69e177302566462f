#pragma once
// The small notice a player sees while saving fails (a full disk, a read-only folder): one line
// at the top of the screen, under the score, clear of the runner and the slider, in the game's
// chosen language. It goes away once a save goes through again. The window and the browser
// draw it over the frame.
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/prefs/prefs_store.h"
#include "platform/render/renderer.h"
#include "platform/render/ui_renderer.h"
#include "platform/text/text_table.h"

namespace platform::sdl {

class SaveNotice {
public:
    explicit SaveNotice(std::filesystem::path assets) : assets_(std::move(assets)) {}

    // The text for a problem in a language (its text file's name, "en" ...), English where the
    // language has none; empty while saving works.
    std::string text(SaveProblem problem, std::string_view language);
    // What to draw over a frame of `screen` pixels; nothing while saving works.
    const std::vector<render::UiDrawItem>& items(SaveProblem problem, std::string_view language,
                                                 Vec2 screen);
    // Draws it over the frame just rendered.
    void draw(render::Renderer& renderer, SaveProblem problem, std::string_view language, int width,
              int height);

private:
    const text::TextTable* table(std::string_view language);
    void add(UiElement::Control control, RectLayout layout, Vec2 screen, float scale);

    std::filesystem::path assets_;
    std::map<std::string, std::shared_ptr<const text::TextTable>, std::less<>> tables_;
    std::deque<UiElement> elements_;  // stable addresses for the items
    std::vector<render::UiDrawItem> items_;
};

}  // namespace platform::sdl
