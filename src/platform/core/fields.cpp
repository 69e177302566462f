/*
 * Looks up the button or label behind a handle afresh on every call, so a reference reads as empty
 * once its object is gone or has no UI part.
 */
#include "platform/core/fields.h"

#include "platform/base/log.h"
#include "platform/core/engine.h"
#include "platform/core/ui_element.h"

namespace platform {

Button* ButtonRef::get() const {
    Object* o = object_.get();
    return o && o->ui() ? o->ui()->as<Button>() : nullptr;
}

Button* ButtonRef::operator->() const {
    if (Button* b = get()) return b;
    static Button detached;  // an empty reference acts on a button nobody sees
    // Wiped on each use, so nothing written through one empty reference shows up through the next.
    detached = Button{};
    return &detached;
}

Label* LabelRef::get() const {
    Object* o = object_.get();
    return o && o->ui() ? o->ui()->as<Label>() : nullptr;
}

void LabelRef::setText(std::string text) const {
    if (Label* l = get()) l->text = std::move(text);
}

std::string LabelRef::text() const {
    const Label* l = get();
    return l ? l->text : std::string();
}

}  // namespace platform
