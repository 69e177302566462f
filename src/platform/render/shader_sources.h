#pragma once
// The GLSL ES 3.00 sources of the built-in shaders (the same text WebGL 2 takes).
#include <string_view>

namespace platform::render::shaders {

// Instanced scene meshes: per vertex position, normal, uv; per instance the model matrix (four
// columns), the colour and the emission. Variants are chosen when compiling, by defining
// TEXTURED (the material has a texture) and PER_PIXEL (light per pixel, with highlights): a
// software renderer runs both sides of a branch, so a switch at run time would cost as much as
// the dearer side. SHADOWS (the sun's shadow map) and SHADOW_SOFT (two taps of it) likewise.
extern const std::string_view kMeshVertex;
extern const std::string_view kStandardFragment;  // lit: sun, point lights, ambient, fog
extern const std::string_view kUnlitFragment;
extern const std::string_view kFallbackFragment;  // what a material with a missing shader shows
// The sun's depth picture (SHADOWS in the standard shader reads it), and the soft round shadows
// drawn under things at qualities without one.
extern const std::string_view kShadowVertex;
extern const std::string_view kShadowFragment;
extern const std::string_view kBlobFragment;

// Full-screen passes: a triangle covering the screen, drawn from gl_VertexID.
extern const std::string_view kFullscreenVertex;
extern const std::string_view kSkyGradientFragment;
extern const std::string_view kSkyStarsFragment;
extern const std::string_view kDistortionFragment;
extern const std::string_view kCopyFragment;  // the picture onto the screen, with the vignette
// The same with its edges smoothed: where the brightness steps, the picture is blurred along the
// step, not across it. Drawn at the picture's own size.
extern const std::string_view kSmoothFragment;
// The finished picture spread over the whole output, filtered: two triangles making one
// rectangle (uExtent: the share of the texture that the picture fills), and a fragment shader
// that only reads the picture. Mesa's software renderer fills such a pass along
// a fast path of its own when the output is its BGRA format without a depth buffer.
extern const std::string_view kSpreadVertex;
extern const std::string_view kSpreadFragment;

extern const std::string_view kUiVertex;
extern const std::string_view kUiFragment;  // rounded boxes, distance-field text, images

}  // namespace platform::render::shaders
