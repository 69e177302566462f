/*
 * Reads material properties by name; a missing one yields a default and is not added to the map.
 */
#include "platform/core/parts.h"

namespace platform {

Color Material::getColor(const std::string& property) const {
    const auto it = colors_.find(property);
    // An unset colour looks like a default one here; hasColor() tells them apart.
    return it == colors_.end() ? Color{} : it->second;
}

float Material::getFloat(const std::string& property, float fallback) const {
    const auto it = floats_.find(property);
    return it == floats_.end() ? fallback : it->second;
}

TextureRef Material::getTexture(const std::string& property) const {
    const auto it = textures_.find(property);
    return it == textures_.end() ? nullptr : it->second;
}

}  // namespace platform
