#pragma once
// 4x4 matrices for drawing, column-major as the GPU takes them. The world is left-handed (x right,
// y up, z forward) and a camera looks along its own +z, so a view space point's depth is its z.
#include "platform/base/math.h"

namespace platform::render {

struct Vec4 {
    float x = 0, y = 0, z = 0, w = 0;
};

struct Mat4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};  // m[column * 4 + row]

    float& at(int row, int column) { return m[column * 4 + row]; }
    float at(int row, int column) const { return m[column * 4 + row]; }

    static Mat4 identity() { return {}; }
    static Mat4 translation(Vec3 t);
    static Mat4 rotation(Quat q);
    static Mat4 scaling(Vec3 s);
    // Translation * rotation * scale: how a transform places its object in its parent.
    static Mat4 trs(Vec3 t, Quat r, Vec3 s);
    // Vertical field of view in degrees; depth runs from `nearClip` (-1) to `farClip` (+1).
    static Mat4 perspective(float fovDegrees, float aspect, float nearClip, float farClip);
    static Mat4 orthographic(float left, float right, float bottom, float top);
    // The view matrix of a camera placed at `position` turned by `rotation` (no scale).
    static Mat4 view(Vec3 position, Quat rotation);

    Mat4 inverse() const;  // general inverse; identity for a singular matrix
    Vec4 operator*(Vec4 v) const;
    Vec3 transformPoint(Vec3 p) const;  // with the perspective divide
    friend Mat4 operator*(const Mat4& a, const Mat4& b);
};

}  // namespace platform::render
