#pragma once
// Screen-space UI: anchored rectangles and the controls drawn in them. Headless they are plain
// state that scripts and scenarios act on; the window draws them and hit-tests the pointer.
#include <algorithm>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "platform/base/math.h"
#include "platform/core/object_ref.h"

namespace platform {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;  // pixels, origin bottom-left
    bool contains(Vec2 p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
};

// Where an element sits inside its parent's rectangle: anchors are fractions of the parent,
// offsets are pixels added to the anchored corners (scaled by the canvas scale).
struct RectLayout {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 offsetMin{-80, -30};
    Vec2 offsetMax{80, 30};
    // Above 0: at most this share of the screen's shorter side wide, centred on the anchored
    // span, so that it measures the same under the finger in portrait and in landscape.
    float maxWidthOfShortSide = 0;
    Rect resolve(const Rect& parent, float scale) const;
    // `resolve`, then the width cap for a screen of `screen` pixels.
    Rect resolve(const Rect& parent, float scale, Vec2 screen) const;
};

// Listeners that belong to a script: a listener whose owner object is gone is skipped and dropped.
class ClickEvent {
public:
    void addListener(ObjectRef owner, std::function<void()> call);
    void invoke();
    std::size_t size() const { return listeners_.size(); }

private:
    struct Listener {
        ObjectRef owner;
        std::function<void()> call;
    };
    std::vector<Listener> listeners_;
};

struct Canvas {
    Vec2 referenceSize{540, 960};  // the layout is authored for this size and scaled to fit
};

struct Label {
    std::string text;
    Color color{1, 1, 1, 1};
    float fontSize = 32;
    enum class Align { Left, Center, Right } align = Align::Center;
};

// The way a swipe across the screen presses a button, if any: page turners (a swipe to the left
// turns to the next page, as a finger pushes the page away).
enum class Swipe { None, Left, Right };

struct Button {
    bool interactable = true;
    bool enabled = true;
    std::string label;  // the button's own caption; a child label may be used instead
    Color color{0.95f, 0.6f, 0.15f, 1};
    Color textColor{1, 1, 1, 1};
    ClickEvent onClick;
    bool pressed = false;  // drawn pressed while the pointer holds it
    Swipe swipe = Swipe::None;
    bool clickable() const { return interactable && enabled; }
};

struct Slider {
    float min = 0, max = 1, value = 0;
    bool interactable = true;
    bool wholeNumbers = false;
    bool vertical = false;
    Color color{1, 1, 1, 0.8f};
    struct Handler {
        ObjectRef owner;  // skipped once its object is gone
        std::function<void(float)> call;
    };
    std::vector<Handler> onValueChanged;
    // Clamps to the range; fires the value-changed event when the value changes.
    void setValue(float v);
};

struct Joystick {
    float horizontal = 0, vertical = 0;  // each in [-1, 1]
    float deadZone = 0.05f;
    // Moves the handle to `offset` from the centre, in fractions of the radius.
    void setHandle(Vec2 offset);
    void release() { horizontal = vertical = 0; }
};

struct Image {
    Color color{1, 1, 1, 1};
    std::string texture;
};

struct Panel {
    Color color{0, 0, 0, 0.6f};
    float cornerRadius = 14;  // canvas pixels; half the shorter side or more makes it round
};

class UiElement {
public:
    using Control = std::variant<Canvas, Label, Button, Slider, Joystick, Image, Panel>;

    UiElement(Control control, RectLayout layout) : control_(std::move(control)), layout_(layout) {}

    template <class T>
    T* as() {
        return std::get_if<T>(&control_);
    }
    template <class T>
    const T* as() const {
        return std::get_if<T>(&control_);
    }
    const RectLayout& layout() const { return layout_; }
    void setLayout(RectLayout l) { layout_ = l; }
    bool raycastTarget() const {
        return as<Button>() || as<Slider>() || as<Joystick>() || blocksPointer_;
    }
    void setBlocksPointer(bool on) { blocksPointer_ = on; }
    // How much of the element and everything laid out inside it is drawn, 0 to 1 (a fade); the
    // pointer acts on it all the same.
    float opacity() const { return opacity_; }
    void setOpacity(float opacity) { opacity_ = std::clamp(opacity, 0.0f, 1.0f); }

private:
    Control control_;
    RectLayout layout_;
    bool blocksPointer_ = false;
    float opacity_ = 1;
};

}  // namespace platform
