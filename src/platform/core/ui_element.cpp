/*
 * Resolves anchored layouts to pixel rectangles and turns control input into state and handler
 * calls. Clicks and slider changes are delivered alike: handlers with a dead owner are dropped,
 * the list is copied, and each owner is checked again just before its call, since an earlier
 * handler may have destroyed it.
 */
#include "platform/core/ui_element.h"

#include <algorithm>
#include <cmath>

#include "platform/core/object.h"

namespace platform {

Rect RectLayout::resolve(const Rect& parent, float scale) const {
    const float x0 = parent.x + parent.width * anchorMin.x + offsetMin.x * scale;
    const float y0 = parent.y + parent.height * anchorMin.y + offsetMin.y * scale;
    const float x1 = parent.x + parent.width * anchorMax.x + offsetMax.x * scale;
    const float y1 = parent.y + parent.height * anchorMax.y + offsetMax.y * scale;
    // Corners that cross give a size of zero, not a negative one.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

Rect RectLayout::resolve(const Rect& parent, float scale, Vec2 screen) const {
    Rect r = resolve(parent, scale);
    const float cap = maxWidthOfShortSide * std::min(screen.x, screen.y);
    if (maxWidthOfShortSide > 0 && r.width > cap) {
        // Trims both sides equally: x 100 and width 880 under a cap of 540 become x 270 and width
        // 540.
        r.x += (r.width - cap) / 2;
        r.width = cap;
    }
    return r;
}

void ClickEvent::addListener(ObjectRef owner, std::function<void()> call) {
    listeners_.push_back({owner, std::move(call)});
}

void ClickEvent::invoke() {
    std::erase_if(listeners_, [](const Listener& l) { return !l.owner; });
    // A handler may add listeners; call only those present when the click arrived.
    const auto snapshot = listeners_;
    for (const auto& l : snapshot)
        if (l.owner) l.call();
}

void Slider::setValue(float v) {
    // NaN would pass the clamp and differ from any stored value, firing the handlers each time.
    if (std::isnan(v)) return;
    v = std::clamp(v, std::min(min, max), std::max(min, max));
    if (wholeNumbers) v = std::nearbyint(v);  // halves to the even neighbour, as the game rounds
    if (v == value) return;
    // Stored before the handlers run, so one that sets the same value again stops at the check
    // above.
    value = v;
    std::erase_if(onValueChanged, [](const Handler& h) { return !h.owner; });
    const auto handlers = onValueChanged;
    for (const auto& h : handlers)
        if (h.owner) h.call(v);
}

void Joystick::setHandle(Vec2 offset) {
    const float len = std::sqrt(offset.x * offset.x + offset.y * offset.y);
    // Beyond the rim only the direction counts: (3, 4) becomes (0.6, 0.8).
    if (len > 1) offset = offset * (1 / len);
    if (len < deadZone) offset = {};
    horizontal = offset.x;
    vertical = offset.y;
}

}  // namespace platform
