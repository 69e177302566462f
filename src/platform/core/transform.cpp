/*
 * Keeps an object's local position, rotation and scale, and derives world values by walking up the
 * parent chain on each call. World-space setters go the other way: they undo the parent's pose and
 * store the local result. Changes take a fresh stamp from the engine, so a value derived earlier
 * can be recognised as stale.
 */
#include "platform/core/transform.h"

#include "platform/core/engine.h"
#include "platform/core/object.h"

namespace platform {

const Transform* Transform::parent() const {
    const Object* p = owner_.parent();
    return p ? &p->transform() : nullptr;
}

void Transform::touch() {
    changed_ = owner_.engine().nextChangeStamp();
}

Transform::Pose Transform::worldPose() const {
    const Transform* p = parent();
    if (!p) return {localPosition_, localRotation_, localScale_};
    const Pose up = p->worldPose();
    // Scale, then rotate, then move: under an unrotated parent at (10, 0, 0) with scale 2, local
    // (1, 0, 0) lands at (12, 0, 0).
    return {up.rotation * platform::scale(up.scale, localPosition_) + up.position,
            up.rotation * localRotation_, platform::scale(up.scale, localScale_)};
}

void Transform::setPosition(Vec3 world) {
    const Transform* p = parent();
    localPosition_ = p ? p->inverseTransformPoint(world) : world;
    touch();
}

void Transform::setRotation(Quat world) {
    const Transform* p = parent();
    localRotation_ = (p ? p->rotation().inverse() * world : world).normalized();
    touch();
}

Vec3 Transform::transformPoint(Vec3 local) const {
    const Pose pose = worldPose();
    return pose.rotation * platform::scale(pose.scale, local) + pose.position;
}

Vec3 Transform::inverseTransformPoint(Vec3 world) const {
    const Pose pose = worldPose();
    const Vec3 s = pose.scale;
    const Vec3 v = pose.rotation.inverse() * (world - pose.position);
    // An axis scaled to zero cannot be undone; it yields 0, which keeps infinity and NaN from the
    // division out of the position setPosition stores.
    auto safeDiv = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
    return {safeDiv(v.x, s.x), safeDiv(v.y, s.y), safeDiv(v.z, s.z)};
}

void Transform::translate(Vec3 delta, Space space) {
    if (!parent()) {  // the common case: a top-level object moves in world space directly
        localPosition_ += space == Space::Self ? localRotation_ * delta : delta;
        touch();
        return;
    }
    const Pose pose = worldPose();
    setPosition(pose.position + (space == Space::Self ? pose.rotation * delta : delta));
}

void Transform::rotate(Vec3 degrees, Space space) {
    const Quat q = Quat::euler(degrees);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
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
    // A target at the object's own position gives no direction, so rotation and stamp stay
    // unchanged.
    if (length(dir) < 1e-6f) return;
    setRotation(Quat::lookRotation(dir, worldUp));
}

}  // namespace platform
