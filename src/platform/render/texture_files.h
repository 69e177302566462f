#pragma once
// Textures from the game's files: NAME.png (or NAME.jpg) in the textures folder, for names of
// letters, digits, '-' and '_' only, so that a level cannot reach outside the folder.
#include <filesystem>

#include "platform/core/render_assets.h"

namespace platform::render {

// Decodes one file; nullptr (logged) when it is missing, unreadable or too large.
TextureRef loadTextureFile(const std::filesystem::path& folder, const std::string& name);
// Makes the texture registry read from `folder` from now on.
void installTextureFolder(const std::filesystem::path& folder);

}  // namespace platform::render
