#pragma once
// A handle to a scene object that survives the object's destruction: once the object is gone the
// handle is empty, and acting on an empty handle does nothing (and logs once per handle).
#include <cstdint>

namespace platform {

class Engine;
class Object;

class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(Engine* engine, uint32_t slot, uint32_t generation)
        : engine_(engine), slot_(slot), generation_(generation) {}

    Object* get() const;  // nullptr when empty
    explicit operator bool() const { return get() != nullptr; }
    // Never null: an empty handle yields a detached stand-in object, so a call through it is
    // harmless.
    Object* operator->() const;
    Object& operator*() const { return *operator->(); }

    void setActive(bool active) const;
    bool activeSelf() const;
    bool activeInHierarchy() const;

    friend bool operator==(const ObjectRef& a, const ObjectRef& b) {
        return a.engine_ == b.engine_ && a.slot_ == b.slot_ && a.generation_ == b.generation_;
    }
    uint32_t slot() const { return slot_; }
    uint32_t generation() const { return generation_; }

private:
    Object* getOrWarn() const;

    Engine* engine_ = nullptr;
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
    mutable bool warned_ = false;
};

}  // namespace platform
