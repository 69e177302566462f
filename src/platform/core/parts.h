#pragma once
// The optional parts a scene object may carry besides scripts: what it looks like, how it is seen,
// lit and touched. The renderer draws from these; headless they are plain data.
#include <map>
#include <memory>
#include <string>

#include "platform/base/math.h"
#include "platform/core/render_assets.h"

namespace platform {

// A trigger volume, in the object's own space (scaled, rotated and moved with it).
struct Collider {
    enum class Shape { Box, Sphere };
    Shape shape = Shape::Box;
    Vec3 size{1, 1, 1};   // box
    float radius = 0.5f;  // sphere
    Vec3 center{};
    bool enabled = true;
};

// Colour property names that scripts and level files use.
inline constexpr const char* kColorProperty = "_Color";
inline constexpr const char* kEmissionProperty = "_EMISSION";
// A float: the size in world units of one repeat of the main texture laid over the world's x and
// z (seen from above), so that the pattern stays put as its object moves; 0 or none: the mesh's
// own texture coordinates.
inline constexpr const char* kWorldTileProperty = "_WorldTile";

class Material {
public:
    Material() = default;
    // A material drawn by `drawnBy`; without a shader the renderer's fallback draws it.
    explicit Material(const ShaderRef& drawnBy) : shader(drawnBy ? drawnBy->name : std::string()) {}

    std::string name;
    std::string shader = "Standard";  // "Standard", "Unlit", "Sky/Gradient", "Sky/Stars", ...
    std::string texture;              // a texture found by name, empty for none

    Color color() const { return getColor(kColorProperty); }
    void setColor(Color c) { setColor(kColorProperty, c); }
    Color getColor(const std::string& property) const;
    void setColor(const std::string& property, Color c) { colors_[property] = c; }
    bool hasColor(const std::string& property) const { return colors_.count(property) != 0; }
    float getFloat(const std::string& property, float fallback = 0) const;
    void setFloat(const std::string& property, float v) { floats_[property] = v; }
    const std::map<std::string, Color>& colors() const { return colors_; }
    const std::map<std::string, float>& floats() const { return floats_; }
    TextureRef getTexture(const std::string& property) const;
    void setTexture(const std::string& property, TextureRef t) {
        textures_[property] = std::move(t);
    }
    const std::map<std::string, TextureRef>& textures() const { return textures_; }

private:
    std::map<std::string, Color> colors_;
    std::map<std::string, float> floats_;
    std::map<std::string, TextureRef> textures_;
};

using MaterialRef = std::shared_ptr<Material>;

struct MeshRenderer {
    std::string mesh = "box";  // a primitive ("box", "sphere", ...) or a model name
    MaterialRef material;      // this renderer's own copy: recolouring it touches nothing else
    bool visible = true;
    bool castShadows = true;
};

struct Camera {
    bool main = false;
    float fov = 60;  // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 1000;
    float depth = 0;  // cameras draw in rising depth order
    bool clearColor = true;
    Color background{0.2f, 0.3f, 0.5f, 1};
    bool enabled = true;
    // A shake a script lays over the view, drawn only (the object's transform, and with it what
    // the pointer hits, stays where it is): the eye moved along the camera's own axes, and turned
    // about its view axis by `viewRoll` degrees.
    Vec3 viewOffset;
    float viewRoll = 0;
};

struct Light {
    enum class Kind { Directional, Point };
    Kind kind = Kind::Directional;
    Color color{1, 1, 1, 1};
    float intensity = 1;
    float range = 10;
};

}  // namespace platform
