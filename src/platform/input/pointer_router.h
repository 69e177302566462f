#pragma once
// Turns the pointer (mouse or touch) into the engine's input and UI events, the way a person's
// hand acts on the screen: down, up and enter/exit on the topmost element under the pointer (a UI
// control first, else the nearest trigger volume the main camera sees there), a click when the
// pointer comes up on the same button it went down on, a drag every frame while a press that
// began on an object lasts, slider drags as value changes, and the joystick's handle. Events go
// into the engine's queue and are delivered in the next frame. Positions are pixels with the
// origin at the bottom left. The layout passed in may be older than the scene (the last frame
// drawn): objects destroyed since are no longer under the pointer.
#include <optional>

#include "platform/core/engine.h"
#include "platform/ui/ui_layout.h"

namespace platform {

class PointerRouter {
public:
    explicit PointerRouter(Engine& engine) : engine_(engine) {}

    // A touch has no hover: it enters on down and exits on up. A finger lands where it lands,
    // so a touch down moves the pointer there without a movement the scripts would read.
    void pointerDown(Vec2 position, const UiLayout& layout, bool touch = false);
    void pointerMove(Vec2 position, const UiLayout& layout);
    void pointerUp(Vec2 position, const UiLayout& layout, bool touch = false);
    // The pointer left the window: what it was over is left, unless a press goes on outside.
    void leave();
    // The window lost focus: let go of everything.
    void cancel();
    // Once before each frame: the drag of a held press.
    void beforeFrame();
    // Desktop steering: moves the first interactable horizontal slider by `direction` (-1, 0, 1),
    // slowly at first and faster the longer the key is held in one direction: a person can turn
    // a little with a tap and still sweep the whole range with a held key.
    void steer(float direction, float realDt, const UiLayout& layout);

    ObjectRef pressed() const { return pressed_; }
    ObjectRef hovered() const { return hovered_; }
    // What a press at `position` would land on: the topmost UI control there, else the nearest
    // trigger volume (of an object with scripts) the main camera sees there; empty for nothing.
    ObjectRef targetAt(Vec2 position, const UiLayout& layout) const;

private:
    ObjectRef sceneTargetAt(Vec2 position) const;
    void hoverOver(ObjectRef target);
    void follow(Vec2 position, const UiLayout& layout);
    void setPressedLook(bool on);
    void queue(UiEvent::Kind kind, ObjectRef target, float value = 0);
    // A press that travelled far across the screen and came up off what it pressed is a swipe:
    // it presses the swipe button of its way nearest the press (a page turner).
    void swipe(Vec2 from, Vec2 to, const UiLayout& layout);

    Engine& engine_;
    ObjectRef pressed_;
    ObjectRef hovered_;
    bool held_ = false;
    Vec2 downAt_{};
    float steerDirection_ = 0;
    float steerHeld_ = 0;  // real seconds the steering key has been held in that direction
};

// Where a ray from `origin` along `direction` first meets the trigger volume of `object`.
std::optional<float> rayHitsCollider(Vec3 origin, Vec3 direction, Object& object);

// Where the main camera shows `world` on the engine's screen, in pixels; nullopt without a main
// camera or behind it.
std::optional<Vec2> worldToScreenPoint(const Engine& engine, Vec3 world);

}  // namespace platform
