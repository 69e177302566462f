/*
 * Each access asks the engine again for the object, so a handle never keeps a raw pointer. Actions
 * on an empty handle log, while plain queries just answer false.
 */
#include "platform/core/object_ref.h"

#include "platform/core/engine.h"

namespace platform {

Object* ObjectRef::get() const {
    return engine_ ? engine_->resolve(*this) : nullptr;
}

Object* ObjectRef::getOrWarn() const {
    Object* o = get();
    // The flag belongs to this handle: a copy made before the warning logs once itself, one made
    // after stays silent.
    if (!o && !warned_) {
        warned_ = true;
        Log::write("engine", "a script used a reference to an object that is missing or destroyed");
    }
    return o;
}

Object* ObjectRef::operator->() const {
    if (Object* o = getOrWarn()) return o;
    if (engine_) return &engine_->voidObject();
    static Engine* detached = nullptr;       // a handle never bound to any engine
    if (!detached) detached = new Engine();  // lives for the program; never touched by a frame
    return &detached->voidObject();
}

void ObjectRef::setActive(bool active) const {
    if (Object* o = getOrWarn()) o->setActive(active);
}

bool ObjectRef::activeSelf() const {
    const Object* o = get();
    return o && o->activeSelf();
}

bool ObjectRef::activeInHierarchy() const {
    const Object* o = get();
    return o && o->activeInHierarchy();
}

}  // namespace platform
