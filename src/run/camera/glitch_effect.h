#pragma once
// A full-screen glitch for the camera it sits on: the drawn picture goes through the distortion
// material, whose strength `shift` a glitch sequence pulses to 6 for half a second. A new
// sequence begins every frame, so from 0.8 s after the start the pulses overlap.
#include "platform/core/image_effect.h"
#include "platform/core/render_assets.h"
#include "platform/core/script.h"

namespace run {

class GlitchEffect final : public platform::Script {
public:
    float shift = 0;
    platform::TextureRef texture;
    platform::MaterialRef material;

    void fields(platform::Fields& f) override { f("shift", shift); }
    void awake() override;
    void start() override { startSequence(glitchPulse()); }
    void update() override { startSequence(glitchPulse()); }
    void onRenderImage(platform::ImageEffect& effect) override;

private:
    platform::Sequence glitchPulse();
};

}  // namespace run
