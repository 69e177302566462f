/*
 * Builds canvases and controls in code so that tests need no scene file; control() makes an object
 * under a parent and gives it a UI part, and canvas() uses it for the root.
 */
#pragma once
// A small UI made in code for the layout and pointer tests.
#include <memory>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/ui_element.h"

namespace ui_test {

// Anchors are fractions of the parent's rect; {0, 0} to {1, 1} with zero offsets fills it.
inline platform::RectLayout rect(platform::Vec2 anchorMin, platform::Vec2 anchorMax,
                                 platform::Vec2 offsetMin, platform::Vec2 offsetMax) {
    return {anchorMin, anchorMax, offsetMin, offsetMax};
}

inline platform::Object& control(platform::Engine& engine, std::string name,
                                 platform::UiElement::Control c, platform::RectLayout layout,
                                 platform::Object* parent) {
    auto& o = engine.createObject(std::move(name), parent);
    o.setUi(platform::UiElement(std::move(c), layout));
    return o;
}

inline platform::Object& canvas(platform::Engine& engine) {
    return control(engine, "Canvas", platform::Canvas{}, {}, nullptr);
}

}  // namespace ui_test
