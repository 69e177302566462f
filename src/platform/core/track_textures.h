#pragma once
// The course's floor patterns, made in code: laid on a course block's top face, whose texture
// runs across the block's length (u, along the run) and its width (v), so that tile seams cross
// the run and lane lines follow it. A block's colour (and the run-over grey the game paints
// trodden blocks) tints them.
#include <string>

#include "platform/core/render_assets.h"

namespace platform {

// "Track-tiles": light grey tiles with dark seams and faint lane lines, worn a little.
Texture makeTrackTiles(std::string name);
// "Sand-tiles": the same tiles in the colour of sand, so that a white block shows sand and the
// run-over grey darkens it to wet sand rather than concrete.
Texture makeSandTiles(std::string name);
// "Track-glow": dark tiles whose seams and grid lines are bright, for glowing tracks (a
// material's emission is multiplied by its texture).
Texture makeTrackGlow(std::string name);

}  // namespace platform
