#pragma once
// Shaders and textures found by name. Scripts and level files name them; the registries know
// every name everywhere (headless too), while what draws a shader or uploads a texture belongs to
// the renderer. A name that is not known is logged once and gives an empty handle.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct Shader {
    std::string name;
};
using ShaderRef = std::shared_ptr<const Shader>;

// A picture in memory: rows bottom to top, four bytes (RGBA) per pixel.
struct Texture {
    std::string name;
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
};
using TextureRef = std::shared_ptr<const Texture>;

// The shaders the renderer provides.
inline constexpr const char* kBuiltinShaders[] = {"Standard", "Unlit", "Sky/Gradient", "Sky/Stars",
                                                  "Hidden/Distortion"};

class ShaderRegistry {
public:
    static ShaderRegistry& instance();
    ShaderRef find(std::string_view name);
    bool has(std::string_view name) const;

private:
    ShaderRegistry();
    std::map<std::string, ShaderRef, std::less<>> shaders_;
    std::set<std::string, std::less<>> warned_;
};

class TextureRegistry {
public:
    using Generator = std::function<Texture()>;
    // Reads a texture from the game's files; nullptr when there is none of that name.
    using Loader = std::function<TextureRef(const std::string& name)>;

    static TextureRegistry& instance();
    // Textures made in code first, then the loader; each is made once and kept.
    TextureRef find(std::string_view name);
    void addGenerator(std::string name, Generator generator);
    void setLoader(Loader loader);

private:
    TextureRegistry();
    std::map<std::string, Generator, std::less<>> generators_;
    std::map<std::string, TextureRef, std::less<>> cache_;
    std::set<std::string, std::less<>> warned_;
    Loader loader_;
};

// The distortion pattern of the screen glitch: big black and white squares.
Texture makeCheckerboard(std::string name, int size, int cells);

}  // namespace platform
