#pragma once
// The small notice a player sees while saving fails (a full disk, a read-only folder): one line
// at the top of the screen, under the score, clear of the runner and the slider, in the language
// the game shows (its texts come from the game, like the video screen's). It goes away once a save
// goes through again. The window and the browser draw it over the frame.
#include <deque>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/prefs/prefs_store.h"
#include "platform/render/renderer.h"
#include "platform/render/ui_renderer.h"

namespace platform::sdl {

class SaveNotice {
public:
    // The text for a problem, in English while the game has handed over none; empty while saving
    // works.
    static std::string text(SaveProblem problem, const Engine* engine);
    // What to draw over a frame of `screen` pixels; nothing while saving works.
    const std::vector<render::UiDrawItem>& items(SaveProblem problem, const Engine* engine,
                                                 Vec2 screen);
    // Draws it over the frame just rendered, for the problem the engine's store has.
    void draw(render::Renderer& renderer, Engine& engine, int width, int height);

private:
    void add(UiElement::Control control, RectLayout layout, Vec2 screen, float scale);

    std::deque<UiElement> elements_;  // stable addresses for the items
    std::vector<render::UiDrawItem> items_;
};

}  // namespace platform::sdl
