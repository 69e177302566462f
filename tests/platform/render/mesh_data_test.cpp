/*
 * Builds each named primitive and checks its geometry: bounds, index range, unit normals and the
 * direction its triangles face. The facing test compares a normal computed from the winding order
 * with a direction known to point outward, so a flipped triangle shows up even when its stored
 * vertex normals are right. A last test covers name lookup and the detail setting.
 */
#include "platform/render/mesh_data.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using platform::Vec3;
using platform::render::makePrimitive;
using platform::render::MeshData;

struct Shape {
    const char* name;
    Vec3 min, max;  // the documented size
    bool convex;    // every face seen from outside looks away from the centre
};

class PrimitiveTest : public ::testing::TestWithParam<Shape> {};

// Front faces are counter-clockwise on screen; in this left-handed world that makes the
// right-handed cross product of a front face's edges point into the shape.
Vec3 windingNormal(const MeshData& m, std::size_t t) {
    const Vec3 a = m.vertices[m.indices[t]].position, b = m.vertices[m.indices[t + 1]].position,
               c = m.vertices[m.indices[t + 2]].position;
    // The length of this product is twice the triangle's area, so a collapsed triangle gives a
    // vector near zero that has no usable direction.
    return platform::cross(b - a, c - a);
}

TEST_P(PrimitiveTest, HasTheDocumentedSizeAndEveryFaceLooksOutward) {
    const Shape& s = GetParam();
    const auto mesh = makePrimitive(s.name);
    ASSERT_TRUE(mesh);
    ASSERT_FALSE(mesh->indices.empty());
    ASSERT_EQ(mesh->indices.size() % 3, 0u);
    for (float Vec3::*axis : {&Vec3::x, &Vec3::y, &Vec3::z}) {
        EXPECT_NEAR(mesh->boundsMin.*axis, s.min.*axis, 1e-3f) << s.name;
        EXPECT_NEAR(mesh->boundsMax.*axis, s.max.*axis, 1e-3f) << s.name;
    }
    // Stops the test at a bad index, since the loop below uses these values to read vertices.
    for (auto index : mesh->indices) ASSERT_LT(index, mesh->vertices.size());
    for (const auto& v : mesh->vertices) EXPECT_NEAR(platform::length(v.normal), 1, 1e-4f);
    int faces = 0;
    for (std::size_t t = 0; t < mesh->indices.size(); t += 3) {
        const Vec3 w = windingNormal(*mesh, t);
        if (platform::length(w) < 1e-7f) continue;  // a pole's degenerate triangle
        const auto& a = mesh->vertices[mesh->indices[t]];
        // The direction from the centre works only for convex shapes. The inner faces of a torus
        // look towards its centre, and a flat plane contains its own centre, so the dot product
        // there would be 0; those shapes use the stored normal.
        const Vec3 outward = s.convex ? a.position - (s.min + s.max) * 0.5f : a.normal;
        EXPECT_LT(platform::dot(w, outward), 0) << s.name << " triangle " << t / 3;
        ++faces;
    }
    // Fails a mesh whose triangles were all skipped as degenerate, which would otherwise pass
    // unchecked.
    EXPECT_GT(faces, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, PrimitiveTest,
    ::testing::Values(Shape{"box", {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, true},
                      Shape{"sphere", {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, true},
                      Shape{"cylinder", {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}, true},
                      Shape{"capsule", {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}, true},
                      Shape{"cone", {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, true},
                      Shape{"plane", {-5, 0, -5}, {5, 0, 5}, false},
                      Shape{"torus", {-0.5f, -0.1f, -0.5f}, {0.5f, 0.1f, 0.5f}, false},
                      Shape{"quad", {-0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, false}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST(PrimitiveNames, UnknownNamesAreNotPrimitivesAndDetailChangesRoundShapesOnly) {
    EXPECT_FALSE(makePrimitive("teapot"));
    // Names are case-sensitive: "box" is a primitive, "Box" is not.
    EXPECT_FALSE(platform::render::isPrimitive("Box"));
    EXPECT_TRUE(platform::render::isPrimitive("torus"));
    EXPECT_LT(makePrimitive("sphere", 0.5f)->vertices.size(),
              makePrimitive("sphere", 1.5f)->vertices.size());
    EXPECT_EQ(makePrimitive("box", 0.5f)->vertices.size(),
              makePrimitive("box", 2)->vertices.size());
}

}  // namespace
