/*
 * Sets a fixed emission colour on its object's material at start, and only logs when there is no
 * renderer.
 */
#include "run/scenery/lamp_glow.h"

#include <memory>

#include "platform/core/parts.h"
#include "platform/core/script_registry.h"

namespace run {
namespace {

constexpr platform::Color kGlow{0.0927f, 0.4852f, 0.2416f, 0.42f};

}  // namespace

void LampGlow::start() {
    platform::MeshRenderer* renderer = object().renderer();
    if (!renderer) {
        log("nothing to light: the object is not drawn");
        return;
    }
    // A renderer may come without a material; one is made here because the next line dereferences
    // it.
    if (!renderer->material) renderer->material = std::make_shared<platform::Material>();
    renderer->material->setColor(platform::kEmissionProperty, kGlow);
}

}  // namespace run

DRIFT_SCRIPT_AS(run, LampGlow, "lighter");
