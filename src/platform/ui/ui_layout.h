#pragma once
// Where every visible UI element sits on the screen, in drawing order (level order: a later
// element is drawn over an earlier one). A canvas covers the whole screen and scales its layout
// uniformly so that its reference size fits inside the screen: anchored elements follow the
// edges of any aspect ratio and never shrink below usable. Objects without a UI part pass their
// parent's rectangle on to their children; elements outside any canvas use a default one.
//
// A layout is a picture of one moment that is used after it (the pointer acts on the layout of
// the last frame drawn), so it names objects by handle: an object destroyed since is simply no
// longer there.
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/ui_element.h"

namespace platform {

struct UiItem {
    ObjectRef object;
    Rect rect;          // pixels, origin bottom-left
    Rect reach;         // where a finger takes it: see fingerReach
    float scale = 1;    // of the canvas it belongs to
    float opacity = 1;  // its own times its ancestors'

    // The element as it is now, or nullptr once the object is gone.
    UiElement* element() const;
};

// The uniform scale at which a canvas authored for `reference` fits a screen of `screen` pixels.
float canvasScale(Vec2 reference, Vec2 screen);

// Where a finger takes a control drawn at `rect`: the rect, grown about its centre to at least
// this share of the screen's shorter side each way (about 48 CSS pixels on a phone), so that a
// control drawn small, as a canvas made for portrait is in landscape, is still easy to hit.
inline constexpr float kFingerShareOfShortSide = 0.12f;
Rect fingerReach(const Rect& rect, Vec2 screen);

class UiLayout {
public:
    void build(const Engine& engine, Vec2 screenSize);
    const std::vector<UiItem>& items() const { return items_; }
    Vec2 screenSize() const { return screen_; }
    // The topmost element drawn under `point` that takes the pointer (buttons, sliders, joysticks
    // and panels that block it); else the control nearest to `point` whose reach holds it and
    // whose centre nothing covers; else nullptr.
    const UiItem* hit(Vec2 point) const;
    // Where `object` was laid out, or nullptr if it was not (or is gone).
    const UiItem* find(ObjectRef object) const;

private:
    void visit(Object& object, const Rect& parentRect, float scale, float opacity);
    const UiItem* reachedBy(Vec2 point) const;
    bool coveredAbove(std::size_t index, Vec2 point) const;

    std::vector<UiItem> items_;
    Vec2 screen_;
};

}  // namespace platform
