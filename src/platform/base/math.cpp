/*
 * Builds rotations from angles, axes or directions, blends them, and reads angles back out of
 * them. Callers deal in degrees; radians and half angles appear just inside the functions. euler
 * and eulerAngles are a matched pair, so a change to the y * x * z order in one needs the same
 * change in the other.
 */
#include "platform/base/math.h"

#include <algorithm>

namespace platform {

// A quaternion stores the sine and cosine of half the angle: 90 degrees about y gives (0, 0.7071,
// 0, 0.7071). The axis may have any length above the near-zero limit of normalize.
Quat Quat::angleAxis(float degrees, Vec3 axis) {
    const Vec3 n = normalize(axis);
    const float half = degrees * kDegToRad * 0.5f;
    const float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quat Quat::euler(Vec3 d) {
    return angleAxis(d.y, {0, 1, 0}) * angleAxis(d.x, {1, 0, 0}) * angleAxis(d.z, {0, 0, 1});
}

Quat Quat::normalized() const {
    const float l = std::sqrt(x * x + y * y + z * z + w * w);
    // Too short to carry a direction, so the identity is returned instead of dividing by nearly
    // zero.
    if (l < 1e-12f) return {};
    return {x / l, y / l, z / l, w / l};
}

namespace {

float wrapDegrees(float a) {
    a = std::fmod(a, 360.0f);
    // fmod keeps the sign of its input, so -90 becomes 270 here. A tiny negative such as -1e-6
    // rounds to exactly 360 when 360 is added, which the next test folds to 0.
    if (a < 0) a += 360.0f;
    if (a >= 360.0f) a -= 360.0f;
    return a;
}

// Rounds away the float noise of a decomposition so that 90 reads as 90, not 89.99999.
float tidy(float a) {
    const float r = std::round(a * 1e4f) / 1e4f;
    return std::fabs(r - a) < 2e-4f ? r : a;
}

}  // namespace

Vec3 Quat::eulerAngles() const {
    // Inverse of y * x * z: pitch from the rotated forward's height, then yaw and roll.
    const Quat q = normalized();
    // Rounding can push the sine slightly past 1, where asin would return NaN.
    const float sinX = std::clamp(2.0f * (q.w * q.x - q.y * q.z), -1.0f, 1.0f);
    float ex, ey, ez;
    // Looking straight up or down, yaw and roll turn about the same line and can't be told apart.
    // Roll is set to 0 and yaw takes the whole turn.
    if (std::fabs(sinX) > 0.99999f) {
        ex = std::copysign(90.0f, sinX);
        ey = std::atan2(-2.0f * (q.x * q.z - q.w * q.y), 1.0f - 2.0f * (q.y * q.y + q.z * q.z)) *
             kRadToDeg;
        ez = 0;
    } else {
        ex = std::asin(sinX) * kRadToDeg;
        ey = std::atan2(2.0f * (q.x * q.z + q.w * q.y), 1.0f - 2.0f * (q.x * q.x + q.y * q.y)) *
             kRadToDeg;
        ez = std::atan2(2.0f * (q.x * q.y + q.w * q.z), 1.0f - 2.0f * (q.x * q.x + q.z * q.z)) *
             kRadToDeg;
    }
    return {tidy(wrapDegrees(ex)), tidy(wrapDegrees(ey)), tidy(wrapDegrees(ez))};
}

Quat Quat::lookRotation(Vec3 forward, Vec3 up) {
    const Vec3 f = normalize(forward);
    if (length(f) < 1e-6f) return {};
    Vec3 r = cross(up, f);
    // `up` is parallel to the forward, or zero, so z stands in for it; if the forward lies along z
    // as well, x is taken as the right.
    if (length(r) < 1e-6f) r = cross(Vec3{0, 0, 1}, f);
    if (length(r) < 1e-6f) r = {1, 0, 0};
    r = normalize(r);
    const Vec3 u = cross(f, r);
    // Rotation matrix with columns r, u, f, turned into a quaternion.
    const float m00 = r.x, m01 = u.x, m02 = f.x;
    const float m10 = r.y, m11 = u.y, m12 = f.y;
    const float m20 = r.z, m21 = u.z, m22 = f.z;
    const float trace = m00 + m11 + m22;
    Quat q;
    // Each branch divides by the largest of the four components, which keeps s well away from
    // zero. Forward +x with up +y has trace 1, so s = 2.828 and y = w = 0.7071, a quarter turn
    // about y.
    if (trace > 0) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.normalized();
}

Quat Quat::slerp(Quat a, Quat b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    float cosTheta = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    if (cosTheta < 0) {  // take the short way round
        b = {-b.x, -b.y, -b.z, -b.w};
        cosTheta = -cosTheta;
    }
    // Below about 1.8 degrees sin(theta) is too small to divide by, so a straight blend is used
    // and brought back to unit length.
    if (cosTheta > 0.9995f) {
        return Quat{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                    a.w + (b.w - a.w) * t}
            .normalized();
    }
    const float theta = std::acos(cosTheta);
    const float sa = std::sin((1 - t) * theta) / std::sin(theta);
    const float sb = std::sin(t * theta) / std::sin(theta);
    return {a.x * sa + b.x * sb, a.y * sa + b.y * sb, a.z * sa + b.z * sb, a.w * sa + b.w * sb};
}

float angleBetween(Quat a, Quat b) {
    // atan2 of the relative rotation keeps small angles exact where acos near 1 would not.
    const Quat r = a.inverse() * b;
    const double v = std::sqrt(double(r.x) * r.x + double(r.y) * r.y + double(r.z) * r.z);
    // Dropping the sign of w makes q and -q, which are the same rotation, give the same angle, at
    // most 180.
    return static_cast<float>(2.0 * std::atan2(v, std::fabs(double(r.w))) * kRadToDeg);
}

}  // namespace platform
