#include "platform/ui/ui_layout.h"

#include <algorithm>

namespace platform {

UiElement* UiItem::element() const {
    Object* o = object.get();
    return o ? o->ui() : nullptr;
}

float canvasScale(Vec2 reference, Vec2 screen) {
    if (reference.x <= 0 || reference.y <= 0) return 1;
    const float s = std::min(screen.x / reference.x, screen.y / reference.y);
    return s > 0 ? s : 1;
}

void UiLayout::build(const Engine& engine, Vec2 screenSize) {
    items_.clear();
    screen_ = screenSize;
    const Rect screen{0, 0, screenSize.x, screenSize.y};
    const float defaultScale = canvasScale(Canvas{}.referenceSize, screenSize);
    for (Object* root : engine.roots()) visit(*root, screen, defaultScale, 1);
}

void UiLayout::visit(Object& object, const Rect& parentRect, float scale, float opacity) {
    if (!object.activeSelf()) return;
    Rect rect = parentRect;
    if (UiElement* ui = object.ui()) {
        if (const Canvas* canvas = ui->as<Canvas>()) {
            rect = {0, 0, screen_.x, screen_.y};
            scale = canvasScale(canvas->referenceSize, screen_);
        } else {
            rect = ui->layout().resolve(parentRect, scale, screen_);
        }
        opacity *= ui->opacity();
        items_.push_back({object.ref(), rect, scale, opacity});
    }
    for (Object* child : object.children()) visit(*child, rect, scale, opacity);
}

const UiItem* UiLayout::hit(Vec2 point) const {
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        const UiElement* element = it->element();
        if (element && element->raycastTarget() && it->rect.contains(point)) return &*it;
    }
    return nullptr;
}

const UiItem* UiLayout::find(ObjectRef object) const {
    if (!object) return nullptr;  // gone: an empty handle names nothing
    for (const auto& item : items_)
        if (item.object == object) return &item;
    return nullptr;
}

}  // namespace platform
