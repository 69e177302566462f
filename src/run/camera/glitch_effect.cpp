/*
 * Blits the camera's picture through a material made in awake, while glitch sequences running side
 * by side set its strength. They share the one shift field, so each draw uses whatever was written
 * last.
 */
#include "run/camera/glitch_effect.h"

#include <memory>

#include "platform/core/script_registry.h"

namespace run {

using platform::Material;
using platform::Sequence;

void GlitchEffect::awake() {
    material =
        std::make_shared<Material>(platform::ShaderRegistry::instance().find("Hidden/Distortion"));
    texture = platform::TextureRegistry::instance().find("Checkerboard-big");
}

void GlitchEffect::onRenderImage(platform::ImageEffect& effect) {
    material->setFloat("_ValueX", shift);
    material->setTexture("_Texture", texture);
    effect.blit(effect.source(), effect.destination(), *material);
}

namespace {

// One glitch: after each wait, the strength it sets.
struct GlitchStep {
    float wait;
    float shift;
};
// One sequence lasts 3.2 s in all. With a new one begun each frame, a steady 60 frames a second
// keeps about 192 of them waiting at once.
constexpr GlitchStep kGlitch[] = {{0.2f, 0}, {0.2f, 0}, {0.2f, 0}, {0.2f, 6},
                                  {0.5f, 0}, {0.2f, 0}, {0.2f, 0}, {1.5f, 0}};

}  // namespace

Sequence GlitchEffect::glitchPulse() {
    for (const GlitchStep& step : kGlitch) {
        co_await wait(step.wait);
        // Overlapping sequences are not merged: a 0 from an older one replaces a 6 from a newer
        // one until the next write.
        shift = step.shift;
    }
}

}  // namespace run

DRIFT_SCRIPT_AS(run, GlitchEffect, "ShaderEffect_CorruptedVram");
