/*
 * Generates the primitive shapes from formulas, each function feeding vertices and triangles to a
 * Builder whose finish() measures the bounds and hands the mesh over. Round surfaces are laid down
 * ring by ring and stitched by connectRings(), which depends on that order. Where a shape has a
 * hard edge, both sides get their own vertices, because a vertex carries just one normal. Indices
 * are 16 bits wide, so a mesh must stay within 65536 vertices, which bounds the segment counts
 * callers may ask for.
 */
#include "platform/render/mesh_data.h"

#include <algorithm>
#include <cmath>

namespace platform::render {
namespace {

constexpr float kPi = 3.14159265358979f;

// Builds a mesh from vertices and triangles, turning each triangle so that it faces outward (the
// way its vertex normals point), which is counter-clockwise on screen in a left-handed world.
class Builder {
public:
    // Returns the index to use in triangle(). The normal may have any length but zero, as it is
    // normalized here; the cone relies on this.
    std::uint16_t vertex(Vec3 p, Vec3 n, Vec2 uv) {
        mesh_.vertices.push_back({p, normalize(n), uv});
        return static_cast<std::uint16_t>(mesh_.vertices.size() - 1);
    }
    // Callers may give the corners in either direction, but the vertices must already exist with
    // outward normals, since their sum decides the winding. For the quad facing -z, the edges (1,
    // 0, 0) and (1, 1, 0) give the cross product (0, 0, 1), which points against the normal, so
    // the order is kept. A triangle without area gives 0 and is also kept as it is.
    void triangle(std::uint16_t a, std::uint16_t b, std::uint16_t c) {
        const auto& v = mesh_.vertices;
        const Vec3 faceNormal = cross(v[b].position - v[a].position, v[c].position - v[a].position);
        const Vec3 outward = v[a].normal + v[b].normal + v[c].normal;
        // In a left-handed world the right-hand cross product of a front face points inward.
        if (dot(faceNormal, outward) > 0) std::swap(b, c);
        mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
    }
    // The corners must go round the outline, as the split runs along the diagonal from a to c.
    void quad(std::uint16_t a, std::uint16_t b, std::uint16_t c, std::uint16_t d) {
        triangle(a, b, c);
        triangle(a, c, d);
    }
    // Call it last and once, because the mesh is moved out. The starting limits are inverted so
    // that the first vertex replaces them.
    MeshData finish() {
        Vec3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
        for (const auto& v : mesh_.vertices) {
            lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y),
                  std::min(lo.z, v.position.z)};
            hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y),
                  std::max(hi.z, v.position.z)};
        }
        mesh_.boundsMin = lo;
        mesh_.boundsMax = hi;
        return std::move(mesh_);
    }

private:
    MeshData mesh_;
};

// A flat face through four corners in order, with its own normal (hard edges).
void face(Builder& b, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, Vec3 normal) {
    // The four vertex() calls are arguments and may run in any order, so the vertices' places in
    // the array are not fixed. Each call returns its own index, so the outline is still right.
    b.quad(b.vertex(p0, normal, {0, 0}), b.vertex(p1, normal, {1, 0}), b.vertex(p2, normal, {1, 1}),
           b.vertex(p3, normal, {0, 1}));
}

// A disc at height y facing `up` (+1) or down (-1).
void disc(Builder& b, int segments, float radius, float y, float up) {
    const Vec3 n{0, up, 0};
    const auto centre = b.vertex({0, y, 0}, n, {0.5f, 0.5f});
    std::vector<std::uint16_t> rim;
    // The rim's last point repeats the first, so rim[i + 1] needs no wrap-around. 24 segments give
    // 26 vertices, counting the centre.
    for (int i = 0; i <= segments; ++i) {
        const float a = 2 * kPi * i / segments;
        const float c = std::cos(a), s = std::sin(a);
        rim.push_back(b.vertex({c * radius, y, s * radius}, n, {0.5f + c * 0.5f, 0.5f + s * 0.5f}));
    }
    for (int i = 0; i < segments; ++i) b.triangle(centre, rim[i], rim[i + 1]);
}

// Rings of a surface of revolution: each ring has segments + 1 vertices (the seam repeats).
void connectRings(Builder& b, std::uint16_t first, int ringCount, int segments) {
    // The rings must lie one after another from `first`. With 24 segments the stride is 25, so
    // ring 1, segment 2 joins vertices 27 and 28 to 52 and 53 in the ring above. The seam is
    // repeated because u is 0 on one side of it and 1 on the other.
    const int stride = segments + 1;
    for (int r = 0; r + 1 < ringCount; ++r)
        for (int i = 0; i < segments; ++i) {
            const auto a = static_cast<std::uint16_t>(first + r * stride + i);
            const auto c = static_cast<std::uint16_t>(a + stride);
            b.quad(a, static_cast<std::uint16_t>(a + 1), static_cast<std::uint16_t>(c + 1), c);
        }
}

// The minimum keeps a shape solid at low detail: 24 at 0.5 gives 12, while 24 at 0.1 rounds to 2
// and is raised to 6. There is no upper limit here.
int scaled(int base, float detail, int least) {
    return std::max(least, static_cast<int>(std::lround(base * detail)));
}

}  // namespace

bool isPrimitive(std::string_view name) {
    return std::find(std::begin(kPrimitiveNames), std::end(kPrimitiveNames), name) !=
           std::end(kPrimitiveNames);
}

// Box, plane and quad ignore `detail`. The names here have to agree with kPrimitiveNames, because
// isPrimitive() answers from that list alone.
std::optional<MeshData> makePrimitive(std::string_view name, float detail) {
    if (name == "box") return makeBox();
    if (name == "sphere") return makeSphere(scaled(24, detail, 6), scaled(16, detail, 4));
    if (name == "cylinder") return makeCylinder(scaled(24, detail, 6));
    if (name == "capsule") return makeCapsule(scaled(24, detail, 6), scaled(8, detail, 2));
    if (name == "cone") return makeCone(scaled(24, detail, 6));
    if (name == "plane") return makePlane();
    if (name == "torus") return makeTorus(scaled(32, detail, 8), scaled(12, detail, 4));
    if (name == "quad") return makeQuad();
    return std::nullopt;
}

MeshData makeBox() {
    Builder b;
    const float h = 0.5f;
    face(b, {h, -h, -h}, {h, h, -h}, {h, h, h}, {h, -h, h}, {1, 0, 0});
    face(b, {-h, -h, h}, {-h, h, h}, {-h, h, -h}, {-h, -h, -h}, {-1, 0, 0});
    face(b, {-h, h, -h}, {-h, h, h}, {h, h, h}, {h, h, -h}, {0, 1, 0});
    face(b, {-h, -h, h}, {-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {0, -1, 0});
    face(b, {h, -h, h}, {h, h, h}, {-h, h, h}, {-h, -h, h}, {0, 0, 1});
    face(b, {-h, -h, -h}, {-h, h, -h}, {h, h, -h}, {h, -h, -h}, {0, 0, -1});
    return b.finish();
}

MeshData makeSphere(int segments, int rings) {
    Builder b;
    const auto first = static_cast<std::uint16_t>(0);
    for (int r = 0; r <= rings; ++r) {
        // The first and last rings shrink to the poles, where segments + 1 vertices share
        // practically one place but keep different u values. One triangle of each quad there has
        // next to no area.
        const float phi = kPi * r / rings;  // from the bottom pole up
        const float y = -std::cos(phi), ring = std::sin(phi);
        for (int i = 0; i <= segments; ++i) {
            const float a = 2 * kPi * i / segments;
            const Vec3 n{std::cos(a) * ring, y, std::sin(a) * ring};
            b.vertex(n * 0.5f, n, {float(i) / segments, float(r) / rings});
        }
    }
    connectRings(b, first, rings + 1, segments);
    return b.finish();
}

MeshData makeCylinder(int segments) {
    Builder b;
    // Only the side, with level normals; the discs below bring their own rim vertices with
    // vertical normals, which keeps the edges sharp.
    for (int r = 0; r < 2; ++r)
        for (int i = 0; i <= segments; ++i) {
            const float a = 2 * kPi * i / segments;
            const Vec3 n{std::cos(a), 0, std::sin(a)};
            b.vertex({n.x * 0.5f, r == 0 ? -1.0f : 1.0f, n.z * 0.5f}, n,
                     {float(i) / segments, float(r)});
        }
    connectRings(b, 0, 2, segments);
    disc(b, segments, 0.5f, 1, 1);
    disc(b, segments, 0.5f, -1, -1);
    return b.finish();
}

MeshData makeCapsule(int segments, int rings) {
    // Two half spheres of radius 0.5 whose centres sit at y = -0.5 and 0.5, joined by the side.
    Builder b;
    int ringCount = 0;
    // Adds one ring and counts it for connectRings(). The normal is taken from the half sphere
    // before it is shifted to centreY, and v follows the height, from 0 at y = -1 to 1 at y = 1.
    auto ring = [&](float phi, float centreY) {
        const float y = -std::cos(phi), radius = std::sin(phi);
        for (int i = 0; i <= segments; ++i) {
            const float a = 2 * kPi * i / segments;
            const Vec3 n{std::cos(a) * radius, y, std::sin(a) * radius};
            b.vertex(n * 0.5f + Vec3{0, centreY, 0}, n,
                     {float(i) / segments, (n.y * 0.5f + centreY + 1) * 0.5f});
        }
        ++ringCount;
    };
    // The lower half runs from the pole to its equator and the upper half from its equator to the
    // pole. Both equators are added, at y = -0.5 and 0.5, and the band between them is the
    // straight side. Eight rings per half give 18 in total.
    for (int r = 0; r <= rings; ++r) ring(0.5f * kPi * r / rings, -0.5f);
    for (int r = 0; r <= rings; ++r) ring(0.5f * kPi + 0.5f * kPi * r / rings, 0.5f);
    connectRings(b, 0, ringCount, segments);
    return b.finish();
}

MeshData makeCone(int segments) {
    Builder b;
    // The side's normals lean up by the slope: radius 0.5 over height 1.
    const float slope = 0.5f;
    for (int i = 0; i < segments; ++i) {
        const float a0 = 2 * kPi * i / segments, a1 = 2 * kPi * (i + 1) / segments;
        const float am = 0.5f * (a0 + a1);
        // From base to tip the side goes 0.5 inward and 1 up, and (1, 0.5) is at right angles to
        // (-0.5, 1).
        auto normalAt = [&](float a) { return Vec3{std::cos(a), slope, std::sin(a)}; };
        const auto p0 = b.vertex({std::cos(a0) * 0.5f, -0.5f, std::sin(a0) * 0.5f}, normalAt(a0),
                                 {float(i) / segments, 0});
        const auto p1 = b.vertex({std::cos(a1) * 0.5f, -0.5f, std::sin(a1) * 0.5f}, normalAt(a1),
                                 {float(i + 1) / segments, 0});
        // Each segment has its own tip vertex with the normal of its middle angle, since no single
        // normal suits the whole tip.
        const auto tip = b.vertex({0, 0.5f, 0}, normalAt(am), {(i + 0.5f) / segments, 1});
        b.triangle(p0, p1, tip);
    }
    disc(b, segments, 0.5f, -0.5f, -1);
    return b.finish();
}

MeshData makePlane() {
    Builder b;
    const int cells = 10;  // several cells, so that per-vertex fog and light vary across it
    for (int z = 0; z <= cells; ++z)
        for (int x = 0; x <= cells; ++x)
            b.vertex({x - cells * 0.5f, 0, z - cells * 0.5f}, {0, 1, 0},
                     {float(x) / cells, float(z) / cells});
    for (int z = 0; z < cells; ++z)
        for (int x = 0; x < cells; ++x) {
            // A row has 11 vertices, one more than its cells, so the cell at x = 3, z = 2 starts
            // at 25 and its neighbour in the next row is 36.
            const auto a = static_cast<std::uint16_t>(z * (cells + 1) + x);
            const auto c = static_cast<std::uint16_t>(a + cells + 1);
            b.quad(a, static_cast<std::uint16_t>(a + 1), static_cast<std::uint16_t>(c + 1), c);
        }
    return b.finish();
}

MeshData makeTorus(int segments, int sides) {
    Builder b;
    // The tube's centre line lies 0.4 from the axis, so the ring reaches from 0.3 to 0.5.
    const float major = 0.4f, minor = 0.1f;
    for (int s = 0; s <= sides; ++s) {
        const float t = 2 * kPi * s / sides;
        for (int i = 0; i <= segments; ++i) {
            const float a = 2 * kPi * i / segments;
            const Vec3 around{std::cos(a), 0, std::sin(a)};
            // At t = 0 the normal points away from the axis, at a quarter turn up, and at half a
            // turn inward. The last ring repeats the first so that the tube closes with v = 1.
            const Vec3 n = around * std::cos(t) + Vec3{0, std::sin(t), 0};
            b.vertex(around * major + n * minor, n, {float(i) / segments, float(s) / sides});
        }
    }
    connectRings(b, 0, sides + 1, segments);
    return b.finish();
}

MeshData makeQuad() {
    Builder b;
    face(b, {-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}, {0, 0, -1});
    return b.finish();
}

}  // namespace platform::render
