#include "platform/core/transform.h"

#include "platform/core/object.h"

namespace platform {

const Transform* Transform::parent() const {
    const Object* p = owner_.parent();
    return p ? &p->transform() : nullptr;
}

Vec3 Transform::position() const {
    const Transform* p = parent();
    return p ? p->transformPoint(localPosition_) : localPosition_;
}

void Transform::setPosition(Vec3 world) {
    const Transform* p = parent();
    localPosition_ = p ? p->inverseTransformPoint(world) : world;
}

Quat Transform::rotation() const {
    const Transform* p = parent();
    return p ? p->rotation() * localRotation_ : localRotation_;
}

void Transform::setRotation(Quat world) {
    const Transform* p = parent();
    localRotation_ = (p ? p->rotation().inverse() * world : world).normalized();
}

Vec3 Transform::lossyScale() const {
    const Transform* p = parent();
    return p ? platform::scale(p->lossyScale(), localScale_) : localScale_;
}

Vec3 Transform::transformPoint(Vec3 local) const {
    return rotation() * platform::scale(lossyScale(), local) + position();
}

Vec3 Transform::inverseTransformPoint(Vec3 world) const {
    const Vec3 s = lossyScale();
    const Vec3 v = rotation().inverse() * (world - position());
    auto safeDiv = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
    return {safeDiv(v.x, s.x), safeDiv(v.y, s.y), safeDiv(v.z, s.z)};
}

void Transform::translate(Vec3 delta, Space space) {
    const Vec3 worldDelta = space == Space::Self ? rotation() * delta : delta;
    setPosition(position() + worldDelta);
}

void Transform::rotate(Vec3 degrees, Space space) {
    const Quat q = Quat::euler(degrees);
    if (space == Space::Self) {
        setLocalRotation(localRotation_ * q);
    } else {
        const Quat world = rotation();
        setRotation(q * world);
    }
}

void Transform::rotate(Vec3 axis, float degrees, Space space) {
    const Quat q = Quat::angleAxis(degrees, axis);
    if (space == Space::Self)
        setLocalRotation(localRotation_ * q);
    else
        setRotation(q * rotation());
}

void Transform::lookAt(Vec3 worldTarget, Vec3 worldUp) {
    const Vec3 dir = worldTarget - position();
    if (length(dir) < 1e-6f) return;
    setRotation(Quat::lookRotation(dir, worldUp));
}

}  // namespace platform
