/*
 * Resolves shader and texture names to shared, immutable handles through two process-wide
 * registries. The shaders are a fixed set filled in by the constructor, while a texture is
 * produced on its first successful lookup, by a generator or the installed loader, and then served
 * from the cache. Both lookups remember the names they have reported, so a missing asset asked for
 * every frame logs a single line.
 */
#include "platform/core/render_assets.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/core/surface_textures.h"
#include "platform/core/track_textures.h"

namespace platform {

ShaderRegistry::ShaderRegistry() {
    for (const char* name : kBuiltinShaders)
        shaders_.emplace(name, std::make_shared<const Shader>(Shader{name}));
}

ShaderRegistry& ShaderRegistry::instance() {
    static ShaderRegistry registry;
    return registry;
}

ShaderRef ShaderRegistry::find(std::string_view name) {
    if (const auto it = shaders_.find(name); it != shaders_.end()) return it->second;
    if (warned_.emplace(name).second)
        Log::write("render", "there is no shader named \"" + std::string(name) + "\"");
    return nullptr;
}

bool ShaderRegistry::has(std::string_view name) const {
    return shaders_.count(name) != 0;
}

TextureRegistry::TextureRegistry() {
    addGenerator("Checkerboard-big", [] { return makeCheckerboard("Checkerboard-big", 256, 8); });
    addGenerator("Track-tiles", [] { return makeTrackTiles("Track-tiles"); });
    addGenerator("Sand-tiles", [] { return makeSandTiles("Sand-tiles"); });
    addGenerator("Track-glow", [] { return makeTrackGlow("Track-glow"); });
    addGenerator("Grid-lines", [] { return makeGridLines("Grid-lines"); });
    addGenerator("Water-ripples", [] { return makeWaterRipples("Water-ripples"); });
}

TextureRegistry& TextureRegistry::instance() {
    static TextureRegistry registry;
    return registry;
}

TextureRef TextureRegistry::find(std::string_view name) {
    if (const auto it = cache_.find(name); it != cache_.end()) return it->second;
    TextureRef texture;
    if (const auto gen = generators_.find(name); gen != generators_.end())
        texture = std::make_shared<const Texture>(gen->second());
    else if (loader_)
        texture = loader_(std::string(name));
    // Failures are not cached, so an unknown name is tried again on each lookup and can still be
    // found once a generator or loader supplies it.
    if (texture) {
        cache_.emplace(std::string(name), texture);
    } else if (warned_.emplace(name).second) {
        Log::write("render", "there is no texture named \"" + std::string(name) + "\"");
    }
    return texture;
}

void TextureRegistry::addGenerator(std::string name, Generator generator) {
    // Makes the next lookup run the new generator; handles already given out keep the old texture.
    // This has to come before the name is moved from.
    cache_.erase(name);
    generators_[std::move(name)] = std::move(generator);
}

void TextureRegistry::setLoader(Loader loader) {
    loader_ = std::move(loader);
}

Texture makeCheckerboard(std::string name, int size, int cells) {
    Texture t{std::move(name), size, size, std::vector<std::uint8_t>(std::size_t(size) * size * 4)};
    // The inner maximum avoids dividing by zero, the outer one a zero-pixel square when there are
    // more cells than pixels. 256 and 8 give squares of 32 pixels.
    const int cell = std::max(1, size / std::max(1, cells));
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // With 32-pixel squares, (40, 0) gives 1 + 0, odd, so white; (40, 40) gives 1 + 1,
            // even, so black.
            const std::uint8_t v = ((x / cell + y / cell) % 2) ? 255 : 0;
            std::uint8_t* p = &t.rgba[(std::size_t(y) * size + x) * 4];
            p[0] = p[1] = p[2] = v;
            p[3] = 255;
        }
    return t;
}

}  // namespace platform
