#pragma once
// Where an object is: local position, rotation and scale relative to its parent, world values
// derived through the parent chain.
#include <cstdint>

#include "platform/base/math.h"

namespace platform {

class Object;

enum class Space { Self, World };

class Transform {
public:
    // World position, rotation and scale, composed in one walk up the parent chain.
    struct Pose {
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };

    explicit Transform(Object& owner) : owner_(owner) {}

    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 p) {
        localPosition_ = p;
        touch();
    }
    Quat localRotation() const { return localRotation_; }
    void setLocalRotation(Quat q) {
        localRotation_ = q.normalized();
        touch();
    }
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s) {
        localScale_ = s;
        touch();
    }
    Vec3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void setLocalEulerAngles(Vec3 degrees) {
        localRotation_ = Quat::euler(degrees);
        touch();
    }

    Pose worldPose() const;
    Vec3 position() const { return worldPose().position; }
    void setPosition(Vec3 world);
    Quat rotation() const { return worldPose().rotation; }
    void setRotation(Quat world);
    Vec3 eulerAngles() const { return rotation().eulerAngles(); }
    void setEulerAngles(Vec3 degrees) { setRotation(Quat::euler(degrees)); }
    Vec3 lossyScale() const { return worldPose().scale; }

    Vec3 forward() const { return rotation() * Vec3{0, 0, 1}; }
    Vec3 right() const { return rotation() * Vec3{1, 0, 0}; }
    Vec3 up() const { return rotation() * Vec3{0, 1, 0}; }

    // Moves by `delta`, read along the object's own axes (Self) or the world's.
    void translate(Vec3 delta, Space space = Space::Self);
    // Turns by Euler angles about the object's own axes (Self) or the world's.
    void rotate(Vec3 degrees, Space space = Space::Self);
    void rotate(Vec3 axis, float degrees, Space space = Space::Self);
    void lookAt(Vec3 worldTarget, Vec3 worldUp = {0, 1, 0});

    Vec3 transformPoint(Vec3 local) const;         // local to world
    Vec3 inverseTransformPoint(Vec3 world) const;  // world to local

    // Rises whenever this transform's own values change (or the object changes parent); with the
    // stamps of the transforms above it, it tells whether a world value derived earlier still
    // holds.
    uint64_t changeStamp() const { return changed_; }
    // The object moved to another parent: its world values changed with its local ones kept.
    void reparented() { touch(); }

private:
    const Transform* parent() const;
    void touch();

    Object& owner_;
    Vec3 localPosition_{};
    Quat localRotation_{};
    Vec3 localScale_{1, 1, 1};
    uint64_t changed_ = 0;  // the engine's change stamp at the last change
};

}  // namespace platform
