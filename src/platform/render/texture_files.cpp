/*
 * Turns picture files into RGBA textures and gives the texture registry a loader that finds them
 * by name in one folder. A name is checked before it becomes part of a path, and a picture's size
 * before its pixels are decoded.
 */
#include "platform/render/texture_files.h"

#include <stb/stb_image.h>

#include <cstring>

#include "platform/base/asset_name.h"
#include "platform/base/log.h"

namespace platform::render {
namespace {

constexpr int kMaxSide = 4096;

constexpr std::size_t kMaxTextureNameLength = 64;

}  // namespace

TextureRef loadTextureFile(const std::filesystem::path& folder, const std::string& name) {
    if (!isAssetName(name, kMaxTextureNameLength)) {
        Log::write("render", "texture name \"" + name + "\" is not letters, digits, '-' and '_'");
        return nullptr;
    }
    for (const char* extension : {".png", ".jpg"}) {
        const std::filesystem::path file = folder / (name + extension);
        std::error_code ec;
        // With an error_code a failed lookup gives false and does not throw. A .png that exists
        // decides the matter: if it is bad, the .jpg is not tried.
        if (!std::filesystem::is_regular_file(file, ec)) continue;
        int w = 0, h = 0, channels = 0;
        // Reads the header alone, so an oversized picture is refused before its pixels take
        // memory.
        if (!stbi_info(file.c_str(), &w, &h, &channels) || w <= 0 || h <= 0 || w > kMaxSide ||
            h > kMaxSide) {
            Log::write("render", "texture " + file.string() + " is not a picture of at most " +
                                     std::to_string(kMaxSide) + " pixels a side");
            return nullptr;
        }
        // The 4 asks for RGBA whatever the file holds, which the row copies below rely on.
        stbi_uc* pixels = stbi_load(file.c_str(), &w, &h, &channels, 4);
        if (!pixels) {
            Log::write("render",
                       "texture " + file.string() + " cannot be read: " + stbi_failure_reason());
            return nullptr;
        }
        auto texture = std::make_shared<Texture>();
        texture->name = name;
        texture->width = w;
        texture->height = h;
        texture->rgba.resize(std::size_t(w) * h * 4);
        // Files run top to bottom; textures bottom to top.
        for (int row = 0; row < h; ++row)
            std::memcpy(&texture->rgba[std::size_t(row) * w * 4],
                        pixels + std::size_t(h - 1 - row) * w * 4, std::size_t(w) * 4);
        stbi_image_free(pixels);
        return texture;
    }
    return nullptr;
}

void installTextureFolder(const std::filesystem::path& folder) {
    // The folder is captured by value, because the loader is called after this function has
    // returned.
    TextureRegistry::instance().setLoader(
        [folder](const std::string& name) { return loadTextureFile(folder, name); });
}

}  // namespace platform::render
