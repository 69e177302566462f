/*
 * Flattens the active object tree into a list of screen rectangles, then answers pointer and
 * lookup queries from that list. A build visits parents before their children, so a higher index
 * means drawn later; the hit tests rely on that order. Rectangles stay as built, while the element
 * behind each handle is looked up again at query time. Returned item pointers point into the list,
 * so the next build invalidates them.
 */
#include "platform/ui/ui_layout.h"

#include <algorithm>
#include <cmath>

namespace platform {

UiElement* UiItem::element() const {
    Object* o = object.get();
    return o ? o->ui() : nullptr;
}

float canvasScale(Vec2 reference, Vec2 screen) {
    if (reference.x <= 0 || reference.y <= 0) return 1;
    // The tighter axis decides: a reference of 800 x 600 on a 400 x 600 screen gives min(0.5, 1) =
    // 0.5.
    const float s = std::min(screen.x / reference.x, screen.y / reference.y);
    return s > 0 ? s : 1;
}

namespace {

// The controls a finger presses, as opposed to panels that only stop it.
bool takesAFinger(const UiElement& element) {
    return element.as<Button>() || element.as<Slider>() || element.as<Joystick>();
}

Vec2 centreOf(const Rect& r) {
    return {r.x + r.width / 2, r.y + r.height / 2};
}

float distanceTo(const Rect& r, Vec2 p) {
    // Zero while p is within the rect's span on this axis; with x 10, width 20 and p.x 35 it is 5.
    const float dx = std::max({r.x - p.x, 0.0f, p.x - (r.x + r.width)});
    const float dy = std::max({r.y - p.y, 0.0f, p.y - (r.y + r.height)});
    return std::hypot(dx, dy);
}

}  // namespace

Rect fingerReach(const Rect& rect, Vec2 screen) {
    // On a 400 x 800 screen this is 48, so a 30 x 60 control gets a reach of 48 x 60.
    const float finger = kFingerShareOfShortSide * std::min(screen.x, screen.y);
    const float w = std::max(rect.width, finger), h = std::max(rect.height, finger);
    const Vec2 c = centreOf(rect);
    return {c.x - w / 2, c.y - h / 2, w, h};
}

void UiLayout::build(const Engine& engine, Vec2 screenSize) {
    items_.clear();
    screen_ = screenSize;
    const Rect screen{0, 0, screenSize.x, screenSize.y};
    const float defaultScale = canvasScale(Canvas{}.referenceSize, screenSize);
    for (Object* root : engine.roots()) visit(*root, screen, defaultScale, 1);
}

void UiLayout::visit(Object& object, const Rect& parentRect, float scale, float opacity) {
    // Returning here drops the whole subtree, not just this object.
    if (!object.activeSelf()) return;
    Rect rect = parentRect;
    if (UiElement* ui = object.ui()) {
        if (const Canvas* canvas = ui->as<Canvas>()) {
            // A nested canvas ignores its parent's rectangle and scale, but still multiplies in
            // the opacity passed down.
            rect = {0, 0, screen_.x, screen_.y};
            scale = canvasScale(canvas->referenceSize, screen_);
        } else {
            rect = ui->layout().resolve(parentRect, scale, screen_);
        }
        opacity *= ui->opacity();
        items_.push_back({object.ref(), rect, takesAFinger(*ui) ? fingerReach(rect, screen_) : rect,
                          scale, opacity});
    }
    for (Object* child : object.children()) visit(*child, rect, scale, opacity);
}

const UiItem* UiLayout::hit(Vec2 point) const {
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        const UiElement* element = it->element();
        if (element && element->raycastTarget() && it->rect.contains(point)) return &*it;
    }
    return reachedBy(point);
}

// Nothing is drawn under `point` that takes it: the nearest control within a finger's reach, so
// long as it is really there to press (nothing that takes the pointer covers its centre).
const UiItem* UiLayout::reachedBy(Vec2 point) const {
    const UiItem* nearest = nullptr;
    float nearestDistance = 0;
    for (std::size_t i = items_.size(); i-- > 0;) {
        const UiItem& item = items_[i];
        const UiElement* element = item.element();
        if (!element || !takesAFinger(*element) || !item.reach.contains(point)) continue;
        const float d = distanceTo(item.rect, point);
        // On equal distances the item found first, the one drawn later, stays.
        if ((nearest && d >= nearestDistance) || coveredAbove(i, centreOf(item.rect))) continue;
        nearest = &item;
        nearestDistance = d;
    }
    return nearest;
}

bool UiLayout::coveredAbove(std::size_t index, Vec2 point) const {
    // Starting after index keeps a control from covering itself; its own children come later and
    // can cover it.
    for (std::size_t j = index + 1; j < items_.size(); ++j) {
        const UiElement* element = items_[j].element();
        if (element && element->raycastTarget() && items_[j].rect.contains(point)) return true;
    }
    return false;
}

const UiItem* UiLayout::find(ObjectRef object) const {
    if (!object) return nullptr;  // gone: an empty handle names nothing
    for (const auto& item : items_)
        if (item.object == object) return &item;
    return nullptr;
}

}  // namespace platform
