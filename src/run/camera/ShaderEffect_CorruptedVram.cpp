/*
 * Draws the picture through a distortion material whose strength is read from shift at each draw.
 * awake has to come first, since onRenderImage dereferences the material made there. The coroutine
 * touches nothing but shift, so a new strength shows at the next draw.
 */
#include "run/camera/ShaderEffect_CorruptedVram.h"

#include <memory>

#include "platform/core/script_registry.h"

namespace boosters {

using platform::Material;
using platform::Sequence;

void ShaderEffect_CorruptedVram::awake() {
    material =
        std::make_shared<Material>(platform::ShaderRegistry::instance().find("Hidden/Distortion"));
    texture = platform::TextureRegistry::instance().find("Checkerboard-big");
}

void ShaderEffect_CorruptedVram::onRenderImage(platform::ImageEffect& effect) {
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
// The strength is 6 from 0.8 s (four waits of 0.2) to 1.3 s; the zeros after that stretch one run
// to 3.2 s.
constexpr GlitchStep kGlitch[] = {{0.2f, 0}, {0.2f, 0}, {0.2f, 0}, {0.2f, 6},
                                  {0.5f, 0}, {0.2f, 0}, {0.2f, 0}, {1.5f, 0}};

}  // namespace

Sequence ShaderEffect_CorruptedVram::ExampleCoroutine() {
    for (const GlitchStep& step : kGlitch) {
        // The wait precedes the write, so the 6 set by the fourth step holds through the fifth
        // step's 0.5 s.
        co_await wait(step.wait);
        shift = step.shift;
    }
}

}  // namespace boosters

DRIFT_SCRIPT(boosters, ShaderEffect_CorruptedVram);
