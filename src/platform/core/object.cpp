/*
 * Keeps the tree links and the stored hierarchy flags in agreement while objects are switched or
 * moved, and looks after their parts. Switching and re-parenting both work out whether the
 * object's state in the hierarchy changed, and only then pass it down through children that are
 * switched on themselves. Collider edits take a new stamp from the engine and keep its contacts
 * informed.
 */
#include "platform/core/object.h"

#include <algorithm>

#include "platform/audio/audio_source.h"
#include "platform/core/contacts.h"
#include "platform/core/engine.h"
#include "platform/core/script.h"
#include "platform/core/ui_element.h"

namespace platform {

Object::Object(Engine& engine, ObjectRef self, std::string name)
    : engine_(engine), self_(self), name_(std::move(name)) {}

// Defined here because the header only forward-declares Script, UiElement and AudioSource, which
// the unique_ptr members need complete to delete.
Object::~Object() = default;

void Object::setActive(bool active) {
    if (active == active_) return;
    // Under an inactive parent only the object's own flag changes, and nothing is announced.
    const bool parentActive = !parent_ || parent_->inHierarchy_;
    active_ = active;
    if (parentActive && !destroyed_) propagateActivation(active);
}

void Object::propagateActivation(bool nowActive) {
    markHierarchy(nowActive);
    announceActivation(nowActive);
}

void Object::markHierarchy(bool nowActive) {
    inHierarchy_ = nowActive;
    for (Object* c : children_)
        if (c->active_) c->markHierarchy(nowActive);
}

void Object::announceActivation(bool nowActive) {
    engine_.onActivationChanged(*this, nowActive);
    for (Object* c : children_)
        if (c->active_) c->announceActivation(nowActive);
}

void Object::setParent(Object* parent) {
    if (parent == parent_ || parent == this) return;
    for (const Object* p = parent; p; p = p->parent_)
        if (p == this) return;  // no cycles
    // Read before the move, to compare with the state under the new parent.
    const bool wasActive = inHierarchy_;
    Engine::detach(parent_ ? parent_->children_ : engine_.rootObjects_, *this);
    parent_ = parent;
    if (parent_)
        parent_->children_.push_back(this);
    else
        engine_.rootObjects_.push_back(this);
    transform_.reparented();
    const bool nowActive = active_ && !destroyed_ && (!parent_ || parent_->inHierarchy_);
    if (wasActive != nowActive) propagateActivation(nowActive);
}

Object* Object::findChild(std::string_view name) const {
    for (Object* c : children_)
        if (c->name_ == name && !c->destroyed_) return c;
    return nullptr;
}

std::string Object::path() const {
    return (parent_ ? parent_->path() : std::string()) + "/" + name_;
}

Script* Object::scriptByClass(std::string_view className, int ordinal) const {
    // With scripts A, B, A, asking for A with ordinal 2 counts down to 1 at the first and returns
    // the third; ordinal 0 finds nothing.
    for (const auto& s : scripts_)
        if (s->className() == className && --ordinal == 0) return s.get();
    return nullptr;
}

void Object::setCollider(Collider c) {
    collider_ = c;
    colliderStamp_ = engine_.nextChangeStamp();
    if (inHierarchy_) engine_.contacts().track(*this);
}

void Object::setColliderEnabled(bool on) {
    if (!collider_ || collider_->enabled == on) return;
    collider_->enabled = on;
    colliderStamp_ = engine_.nextChangeStamp();
}

void Object::removeCollider() {
    if (collider_ && inHierarchy_) engine_.contacts().untrack(*this);
    collider_.reset();
    colliderStamp_ = engine_.nextChangeStamp();
}

UiElement& Object::setUi(UiElement ui) {
    // A second call destroys the earlier element, so references to it dangle.
    ui_ = std::make_unique<UiElement>(std::move(ui));
    return *ui_;
}

AudioSource& Object::addAudio(Audio* service) {
    audio_ = std::make_unique<AudioSource>(service);
    return *audio_;
}

}  // namespace platform
