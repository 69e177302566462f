#pragma once
// The names assets are looked up by (a clip, a texture, a model, a template file).
#include <cstddef>
#include <string_view>

namespace platform {

inline constexpr std::size_t kMaxAssetNameLength = 128;

// Letters, digits, '-' and '_', at most `maxLength` of them: no name can lead outside the game's
// folders.
bool isAssetName(std::string_view name, std::size_t maxLength = kMaxAssetNameLength);

}  // namespace platform
