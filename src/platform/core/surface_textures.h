#pragma once
// Square patterns made in code that repeat seamlessly, for wide surfaces: laid with a material's
// world tile size (`_WorldTile`), one repeat covers that many units. Grey values, so that the
// material's colour tints them and its emission, multiplied by the texture's square, makes only
// their bright parts glow.
#include <string>

#include "platform/core/render_assets.h"

namespace platform {

// "Grid-lines": a dim face with a bright line along two edges, so repeats make a grid.
Texture makeGridLines(std::string name);
// "Water-ripples": a light surface crossed by brighter wavy crests.
Texture makeWaterRipples(std::string name);

}  // namespace platform
