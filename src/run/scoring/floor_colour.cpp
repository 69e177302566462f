/*
 * Greys a touched floor block through its material; a block without a renderer stays as it is.
 */
#include "run/scoring/floor_colour.h"

#include <memory>

namespace run {

void markTrodden(platform::Object& block) {
    platform::MeshRenderer* renderer = block.renderer();
    if (!renderer) return;
    if (!renderer->material) renderer->material = std::make_shared<platform::Material>();
    renderer->material->setColor(kTroddenFloor);
}

}  // namespace run
