#pragma once
// The shapes the levels are built from, as triangle lists in memory. Sizes follow the usual
// conventions of level editors, so that a level reads as its author meant it:
//   box      1 x 1 x 1, centred
//   sphere   diameter 1
//   cylinder diameter 1, height 2 (y from -1 to 1)
//   capsule  diameter 1, height 2 including its round ends
//   cone     base diameter 1 at y = -0.5, tip at y = 0.5
//   plane    10 x 10 in x and z, facing up (+y), seen from above only
//   torus    ring of diameter 0.8 in the xz plane, tube diameter 0.2 (outer diameter 1)
//   quad     1 x 1 in x and y, facing -z (towards a camera that looks along +z)
// Every triangle is front-facing when seen from outside (counter-clockwise on screen).
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/base/math.h"

namespace platform::render {

struct Vertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
};

struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<std::uint16_t> indices;  // three per triangle
    Vec3 boundsMin, boundsMax;           // the box around every vertex
};

inline constexpr std::string_view kPrimitiveNames[] = {"box",  "sphere", "cylinder", "capsule",
                                                       "cone", "plane",  "torus",    "quad"};

bool isPrimitive(std::string_view name);
// `detail` scales the number of segments of round shapes (1 = the usual count).
std::optional<MeshData> makePrimitive(std::string_view name, float detail = 1);

MeshData makeBox();
MeshData makeSphere(int segments, int rings);
MeshData makeCylinder(int segments);
MeshData makeCapsule(int segments, int rings);
MeshData makeCone(int segments);
MeshData makePlane();
MeshData makeTorus(int segments, int sides);
MeshData makeQuad();

}  // namespace platform::render
