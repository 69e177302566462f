#pragma once
// A full-screen image effect as scripts see it: after a camera has drawn its picture, each script
// on the camera's object that overrides Script::onRenderImage gets the picture (source) and the
// picture to fill (destination). The renderer implements this; core knows no GPU.
#include "platform/core/parts.h"

namespace platform {

class RenderImage {
public:
    virtual ~RenderImage() = default;
    virtual int width() const = 0;
    virtual int height() const = 0;
};

class ImageEffect {
public:
    virtual ~ImageEffect() = default;
    virtual RenderImage& source() = 0;
    virtual RenderImage& destination() = 0;
    // Draws `from` through `material` into `to`, covering all of it; `from` is the material's main
    // texture. A destination that no effect fills receives the source unchanged.
    virtual void blit(RenderImage& from, RenderImage& to, const Material& material) = 0;
};

}  // namespace platform
