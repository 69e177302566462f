/*
 * Distorts the camera image through a shader whose strength is `shift`. awake() must have made the
 * material and found the texture before the first image is drawn; each image then passes the
 * current shift on, so a change made by the coroutine shows from the next image drawn.
 */
#include "boosters/ShaderEffect_CorruptedVram.h"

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

// Timed from its start, shift becomes 6 at 0.8 seconds (four waits of 0.2) and returns to 0 at
// 1.3; the sequence ends at 3.2.
Sequence ShaderEffect_CorruptedVram::ExampleCoroutine() {
    co_await wait(0.2f);
    shift = 0;
    co_await wait(0.2f);
    shift = 0;
    co_await wait(0.2f);
    shift = 0;
    co_await wait(0.2f);
    shift = 6;
    co_await wait(0.5f);
    shift = 0;
    co_await wait(0.2f);
    shift = 0;
    co_await wait(0.2f);
    shift = 0;
    co_await wait(1.5f);
    shift = 0;
}

}  // namespace boosters

DRIFT_SCRIPT(boosters, ShaderEffect_CorruptedVram);
