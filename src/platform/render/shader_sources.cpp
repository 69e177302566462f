#include "platform/render/shader_sources.h"

namespace platform::render::shaders {

// The light of the sun, the ambient and the point lights, and the fog: per vertex, where quality
// allows it (flat faces light the same either way); per pixel with PER_PIXEL. The point lights are
// nested tests on their count, not a loop: the software renderer skips a test no pixel passes but
// runs every turn of a loop (a run usually has one light, the runner's own), and a `break` on the
// uniform count was compiled into heap corruption on machines where it works in 4-wide vectors.
#define DRIFT_LIGHT_CODE                                                                      \
    "uniform vec3 uCameraPos;\n"                                                              \
    "uniform vec3 uLightDir;\n"                                                               \
    "uniform vec3 uLightColor;\n"                                                             \
    "uniform vec3 uAmbient;\n"                                                                \
    "uniform int uPointCount;\n"                                                              \
    "uniform vec4 uPointPos[4];\n"                                                            \
    "uniform vec3 uPointColor[4];\n"                                                          \
    "uniform vec4 uFogColor;\n" /* alpha: 1 with fog, 0 without */                            \
    "uniform vec2 uFogRange;\n"                                                               \
    "vec3 sunAt(vec3 n) { return uLightColor * max(dot(n, -uLightDir), 0.0); }\n"             \
    "vec3 pointAt(int i, vec3 p, vec3 n) {\n"                                                 \
    "    vec3 d = uPointPos[i].xyz - p;\n"                                                    \
    "    float len = max(length(d), 1e-4);\n"                                                 \
    "    float fall = clamp(1.0 - len / uPointPos[i].w, 0.0, 1.0);\n"                         \
    "    return uPointColor[i] * max(dot(n, d) / len, 0.0) * fall * fall;\n"                  \
    "}\n"                                                                                     \
    "vec3 fillAt(vec3 p, vec3 n) {\n" /* everything but the sun, which shadows may hide */    \
    "    vec3 light = uAmbient * (0.8 + 0.2 * n.y);\n"                                        \
    "#ifdef LIGHT_TESTS\n"                                                                    \
    "    if (uPointCount > 0) { light += pointAt(0, p, n);\n"                                 \
    "    if (uPointCount > 1) { light += pointAt(1, p, n);\n"                                 \
    "    if (uPointCount > 2) { light += pointAt(2, p, n);\n"                                 \
    "    if (uPointCount > 3) { light += pointAt(3, p, n); } } } }\n"                         \
    "#else\n"                                                                                 \
    "    for (int i = 0; i < 4; ++i)\n"                                                       \
    "        if (i < uPointCount) light += pointAt(i, p, n);\n"                               \
    "#endif\n"                                                                                \
    "    return light;\n"                                                                     \
    "}\n"                                                                                     \
    "float fogAt(vec3 p) {\n"                                                                 \
    "    float d = length(p - uCameraPos);\n"                                                 \
    "    return clamp((d - uFogRange.x) / max(uFogRange.y - uFogRange.x, 1e-3), 0.0, 1.0) * " \
    "uFogColor.a;\n"                                                                          \
    "}\n"

const std::string_view kMeshVertex = "#version 300 es\n" DRIFT_LIGHT_CODE R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 iModel0;
layout(location = 4) in vec4 iModel1;
layout(location = 5) in vec4 iModel2;
layout(location = 6) in vec4 iModel3;
layout(location = 7) in vec4 iColor;
layout(location = 8) in vec4 iEmission;
uniform mat4 uViewProj;
uniform mat4 uShadowMatrix;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec3 vEmission;
out vec3 vLight;
out vec3 vSun;
out vec3 vShadow;
out float vFog;
void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    mat3 m = mat3(model);
    // The inverse transpose of rotation * scale, without inverting: divide by the squared scale.
    vec3 s2 = vec3(dot(m[0], m[0]), dot(m[1], m[1]), dot(m[2], m[2]));
    vec3 n = normalize(m * (aNormal / max(s2, vec3(1e-8))));
    vNormal = n;
    vWorld = world.xyz;
    // A world tile size in the emission's alpha lays the texture over the world's x and z, so
    // that it stays where it is while its object moves.
    vUv = iEmission.a > 0.0 ? world.xz / iEmission.a : aUv;
    vColor = iColor;
    vEmission = iEmission.rgb;
#ifdef PER_PIXEL
    vLight = vec3(0.0);
    vSun = vec3(0.0);
#else
    vLight = fillAt(world.xyz, n);
    vSun = sunAt(n);
#endif
#ifdef SHADOWS
    vShadow = (uShadowMatrix * world).xyz;
#else
    vShadow = vec3(0.0);
#endif
    vFog = fogAt(world.xyz);
    gl_Position = uViewProj * world;
}
)";

#define DRIFT_MESH_INPUTS           \
    "in vec3 vWorld;\n"             \
    "in vec3 vNormal;\n"            \
    "in vec2 vUv;\n"                \
    "in vec4 vColor;\n"             \
    "in vec3 vEmission;\n"          \
    "in vec3 vLight;\n"             \
    "in vec3 vSun;\n"               \
    "in vec3 vShadow;\n"            \
    "in float vFog;\n"              \
    "uniform sampler2D uMainTex;\n" \
    "out vec4 fragColor;\n"

// How much of the sun reaches a point: 1 outside the shadow map's square, fading to it at the
// square's edge so that its end is not seen. The sampler compares and filters 2 x 2 texels; with
// SHADOW_SOFT two such taps, a texel and a half apart across the diagonal, widen the penumbra (four
// cost a sixth more of High's frame and looked the same at its world size).
#define DRIFT_SHADOW_CODE                                                     \
    "uniform highp sampler2DShadow uShadowMap;\n"                             \
    "uniform float uShadowTexel;\n"                                           \
    "float sunShare(vec3 s) {\n"                                              \
    "    vec2 edge = abs(s.xy * 2.0 - 1.0);\n"                                \
    "    float fade = smoothstep(0.8, 1.0, max(max(edge.x, edge.y), s.z));\n" \
    "    vec3 c = vec3(s.xy, s.z - 0.0015);\n"                                \
    "#ifdef SHADOW_SOFT\n"                                                    \
    "    float t = uShadowTexel * 0.75;\n"                                    \
    "    float lit = 0.5 * (texture(uShadowMap, c + vec3(-t, -t, 0.0)) +\n"   \
    "                       texture(uShadowMap, c + vec3(t, t, 0.0)));\n"     \
    "#else\n"                                                                 \
    "    float lit = texture(uShadowMap, c);\n"                               \
    "#endif\n"                                                                \
    "    return mix(lit, 1.0, fade);\n"                                       \
    "}\n"

const std::string_view kStandardFragment =
    "#version 300 es\n"
    "precision highp float;\n"
    "precision highp int;\n"
    "#define LIGHT_TESTS\n" DRIFT_MESH_INPUTS DRIFT_LIGHT_CODE "#ifdef SHADOWS\n" DRIFT_SHADOW_CODE
    "#endif\n"
    R"(
void main() {
    vec4 albedo = vColor;
    vec3 emission = vEmission;
#ifdef TEXTURED
    vec4 texel = texture(uMainTex, vUv);
    albedo *= texel;
    emission *= texel.rgb * texel.rgb;  // the bright lines of a texture glow, its dim faces little
#endif
#ifdef SHADOWS
    float sun = sunShare(vShadow);
#else
    float sun = 1.0;
#endif
#ifdef PER_PIXEL
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    vec3 color = albedo.rgb * (fillAt(vWorld, n) + sunAt(n) * sun);
    vec3 h = normalize(normalize(uCameraPos - vWorld) - uLightDir);
    color += uLightColor * pow(max(dot(n, h), 0.0), 40.0) * 0.3 * sun;
#else
    vec3 color = albedo.rgb * (vLight + vSun * sun);
#endif
    fragColor = vec4(mix(color + emission, uFogColor.rgb, vFog), albedo.a);
}
)";

// Colour, texture and emission without light or shadow, though still under fog. uFogColor is
// declared here because the light code is not pasted in; it must stay a highp vec4 to match the
// vertex stage. The texture does not scale the emission, unlike in the standard shader.
const std::string_view kUnlitFragment =
    "#version 300 es\n"
    "precision highp float;\n" DRIFT_MESH_INPUTS R"(
uniform vec4 uFogColor;
void main() {
    vec4 albedo = vColor;
#ifdef TEXTURED
    albedo *= texture(uMainTex, vUv);
#endif
    fragColor = vec4(mix(albedo.rgb + vEmission, uFogColor.rgb, vFog), albedo.a);
}
)";

// Depth needs the position alone, so the other attributes are left out; the locations kept are
// those of kMeshVertex, which lets the same vertex setup serve both. For sunShare to find the
// right texels, uViewProj has to be the lightViewProj of the same ShadowFrame whose lookup goes
// into uShadowMatrix.
const std::string_view kShadowVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 3) in vec4 iModel0;
layout(location = 4) in vec4 iModel1;
layout(location = 5) in vec4 iModel2;
layout(location = 6) in vec4 iModel3;
uniform mat4 uViewProj;
void main() {
    gl_Position = uViewProj * (mat4(iModel0, iModel1, iModel2, iModel3) * vec4(aPosition, 1.0));
}
)";

// The shadow map's framebuffer has no colour buffer and depth is written without the shader's
// help, so main stays empty. Nothing is discarded: a see-through texture still casts the shadow of
// its whole mesh.
const std::string_view kShadowFragment = R"(#version 300 es
precision mediump float;
void main() {}
)";

// Needs a blend that multiplies the target by this colour. With alpha 0.5 and no fog the middle
// gives 0.5 and halves what is below; from d = 1 outwards it gives 1 and changes nothing, so the
// quad's corners do not show. Fog weakens the disc, since a full fog colour must not be darkened.
// The mesh's own uv has to run from 0 to 1, so the instance's emission alpha must be 0, or
// kMeshVertex would put world coordinates in its place.
const std::string_view kBlobFragment =
    "#version 300 es\n"
    "precision mediump float;\n" DRIFT_MESH_INPUTS R"(
void main() {
    // A soft dark disc, multiplied onto what is below: strength in the colour's alpha.
    float d = length(vUv * 2.0 - 1.0);
    float dark = vColor.a * (1.0 - smoothstep(0.35, 1.0, d)) * (1.0 - vFog);
    fragColor = vec4(vec3(1.0 - dark), 1.0);
}
)";

// Reads no uniform of its own, so it shows whatever the material has set. The stripes follow the
// sum of the world coordinates and repeat every 0.5 of it: a sum of 1.1 gives fract(2.2) = 0.2,
// magenta; 1.3 gives 0.6, nearly black.
const std::string_view kFallbackFragment =
    "#version 300 es\n"
    "precision highp float;\n" DRIFT_MESH_INPUTS R"(
void main() {
    // Magenta and black stripes: plainly not the look anyone meant.
    float stripe = step(0.5, fract((vWorld.x + vWorld.y + vWorld.z) * 2.0));
    fragColor = vec4(mix(vec3(1.0, 0.0, 1.0), vec3(0.1), stripe), 1.0);
}
)";

const std::string_view kFullscreenVertex = R"(#version 300 es
uniform mat4 uInvViewProj;
uniform vec3 uCameraPos;
out vec2 vUv;
out vec3 vRay;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 1.0, 1.0);
    // Points on the far plane share their depth, so the ray towards them interpolates exactly.
    vec4 far = uInvViewProj * gl_Position;
    vRay = far.xyz / far.w - uCameraPos;
}
)";

// A body far away in the sky, drawn over it: a disc of uDisc's colour (alpha 0: none) whose
// radius is uDiscShape.x (the tangent of its angle) about uDiscDir, with a glow of uRing's colour
// around it and a band of it tilted into an ellipse (uDiscShape.y: its height over its width),
// behind the disc above its middle and in front of it below. Compiled only for a sky with a disc
// (DISC): a software renderer would work it out for every pixel of sky otherwise.
#define DRIFT_SKY_DISC_CODE                                                                     \
    "#ifndef DISC\n"                                                                            \
    "vec3 withDisc(vec3 color, vec3 d) { return color; }\n"                                     \
    "#else\n"                                                                                   \
    "uniform vec4 uDisc;\n"                                                                     \
    "uniform vec4 uRing;\n"                                                                     \
    "uniform vec3 uDiscDir;\n"                                                                  \
    "uniform vec2 uDiscShape;\n"                                                                \
    "vec3 withDisc(vec3 color, vec3 d) {\n"                                                     \
    "    float facing = dot(d, uDiscDir);\n"                                                    \
    "    if (uDisc.a <= 0.0 || facing <= 0.0) return color;\n"                                  \
    "    vec3 side = normalize(cross(vec3(0.0, 1.0, 0.0), uDiscDir));\n"                        \
    "    vec3 up = cross(uDiscDir, side);\n"                                                    \
    "    vec2 p = vec2(dot(d, side), dot(d, up)) / (facing * uDiscShape.x);\n"                  \
    "    float r = length(p);\n"                                                                \
    "    float e = length(vec2(p.x, p.y / uDiscShape.y));\n"                                    \
    "    float band = smoothstep(1.15, 1.35, e) * (1.0 - smoothstep(1.7, 2.5, e));\n"           \
    "    float body = 1.0 - smoothstep(0.94, 1.0, r);\n"                                        \
    "    float front = step(p.y, 0.0);\n"                                                       \
    "    color = mix(color, uRing.rgb, uRing.a * 0.7 * exp(-3.0 * max(r - 1.0, 0.0)) * (1.0 - " \
    "body));\n"                                                                                 \
    "    color = mix(color, uRing.rgb, uRing.a * band * (1.0 - front));\n"                      \
    "    color = mix(color, uDisc.rgb, uDisc.a * body);\n"                                      \
    "    return mix(color, uRing.rgb, uRing.a * band * front);\n"                               \
    "}\n"                                                                                       \
    "#endif\n"

#define DRIFT_SKY_COMMON                                                                           \
    "in vec2 vUv;\n"                                                                               \
    "in vec3 vRay;\n"                                                                              \
    "out vec4 fragColor;\n"                                                                        \
    "uniform vec4 uTop;\n"                                                                         \
    "uniform vec4 uBottom;\n"                                                                      \
    "uniform vec4 uHorizon;\n" /* alpha 0: two colours only */                                     \
    "uniform float uExponent;\n"                                                                   \
    "uniform float uTime;\n"                                                                       \
    "vec3 viewDirection() { return normalize(vRay); }\n"                                           \
    "vec3 gradient(vec3 d) {\n"                                                                    \
    "    if (uHorizon.a > 0.0) {\n"                                                                \
    "        float t = pow(clamp(abs(d.y), 0.0, 1.0), uExponent);\n"                               \
    "        return d.y >= 0.0 ? mix(uHorizon.rgb, uTop.rgb, t) : mix(uHorizon.rgb, uBottom.rgb, " \
    "t);\n"                                                                                        \
    "    }\n"                                                                                      \
    "    return mix(uBottom.rgb, uTop.rgb, pow(clamp(d.y * 0.5 + 0.5, 0.0, 1.0), uExponent));\n"   \
    "}\n" DRIFT_SKY_DISC_CODE

// The disc goes on after the gradient, so it covers the sky's colours instead of being tinted by
// them.
const std::string_view kSkyGradientFragment =
    "#version 300 es\n"
    "precision highp float;\n" DRIFT_SKY_COMMON R"(
void main() {
    vec3 d = viewDirection();
    fragColor = vec4(withDisc(gradient(d), d), 1.0);
}
)";

const std::string_view kSkyStarsFragment =
    "#version 300 es\n"
    "precision highp float;\n" DRIFT_SKY_COMMON R"(
uniform vec4 uStarColor;
uniform float uDensity;
uniform float uTwinkle;
uniform vec4 uNebula;
float hash(vec2 p) {
    p = fract(p * vec2(123.34, 456.21));
    p += dot(p, p + 45.32);
    return fract(p.x * p.y);
}
float noise(vec2 p) {
    vec2 i = floor(p), f = fract(p);
    f = f * f * (3.0 - 2.0 * f);
    return mix(mix(hash(i), hash(i + vec2(1, 0)), f.x), mix(hash(i + vec2(0, 1)), hash(i + vec2(1, 1)), f.x), f.y);
}
void main() {
    vec3 d = viewDirection();
    vec3 color = gradient(d);
    // Stars on a grid over longitude and latitude, one at most per cell, jittered.
    vec2 sph = vec2(atan(d.z, d.x), asin(clamp(d.y, -1.0, 1.0))) * 60.0;
    vec2 cell = floor(sph);
    float h = hash(cell);
    if (h < uDensity) {
        vec2 centre = cell + 0.5 + (vec2(hash(cell + 7.1), hash(cell + 3.7)) - 0.5) * 0.6;
        float r = length(sph - centre);
        float twinkle = 1.0 - uTwinkle * 0.5 * (1.0 + sin(uTime * (2.0 + h * 40.0) + h * 100.0));
        color += uStarColor.rgb * smoothstep(0.35, 0.0, r) * twinkle * (0.5 + h / max(uDensity, 1e-4) * 0.5);
    }
    float band = noise(sph * 0.05) * noise(sph * 0.11 + 3.0);
    color += uNebula.rgb * uNebula.a * band * (1.0 - abs(d.y));
    fragColor = vec4(withDisc(color, d), 1.0);
}
)";

// The image passes read a picture that may fill only the lower left part of its texture
// (uSource.xy: that share of it; zw: the centre of its last texel, in texture coordinates), so
// that a world drawn smaller while frames are slow keeps its storage.
#define DRIFT_IMAGE_SOURCE_CODE     \
    "uniform highp vec4 uSource;\n" \
    "highp vec2 source(highp vec2 uv) { return min(uv * uSource.xy, uSource.zw); }\n"

const std::string_view kDistortionFragment = R"(#version 300 es
precision highp float;
in vec2 vUv;
out vec4 fragColor;
)" DRIFT_IMAGE_SOURCE_CODE R"(uniform sampler2D uMainTex;
uniform sampler2D uPattern;
uniform float uValueX;
uniform float uTime;
uniform vec2 uAspect;
float hash(float n) { return fract(sin(n * 12.9898) * 43758.5453); }
void main() {
    if (uValueX == 0.0) {
        fragColor = texture(uMainTex, source(vUv));
        return;
    }
    float strength = uValueX / 6.0;
    float tick = floor(uTime * 20.0);
    // Bands of the picture slide sideways, as if rows of video memory were misaddressed.
    float band = floor(vUv.y * 28.0);
    float slide = (hash(band + tick * 7.0) - 0.5) * 0.08 * strength;
    slide *= step(0.55, hash(band * 3.0 + tick));
    // Where the pattern and a block mask agree, the picture is broken into coloured tiles.
    vec2 block = floor(vUv * vec2(14.0, 24.0));
    float broken = step(0.86, hash(block.x * 17.0 + block.y * 131.0 + tick));
    float checker = texture(uPattern, vUv * uAspect * 1.5 + vec2(slide * 4.0, tick * 0.13)).r;
    vec2 uv = vUv + vec2(slide, 0.0);
    float split = 0.006 * strength;
    vec3 c = vec3(texture(uMainTex, source(uv + vec2(split, 0.0))).r,
                  texture(uMainTex, source(uv)).g,
                  texture(uMainTex, source(uv - vec2(split, 0.0))).b);
    vec3 tile = mix(vec3(0.0, 1.0, 0.8), vec3(1.0, 0.0, 0.6), checker);
    c = mix(c, tile * (0.6 + 0.4 * c), broken * 0.75 * strength);
    // Faint scanlines over everything while the glitch lasts.
    c *= 1.0 - 0.12 * strength * step(0.5, fract(gl_FragCoord.y * 0.5));
    fragColor = vec4(c, 1.0);
}
)";

const std::string_view kCopyFragment = R"(#version 300 es
precision mediump float;
in highp vec2 vUv;
out vec4 fragColor;
)" DRIFT_IMAGE_SOURCE_CODE R"(uniform sampler2D uMainTex;
uniform float uVignette;
void main() {
    vec3 c = texture(uMainTex, source(vUv)).rgb;
    vec2 q = vUv - 0.5;
    c *= 1.0 - uVignette * dot(q, q) * 1.6;
    fragColor = vec4(c, 1.0);
}
)";

// Where the brightness steps (the four neighbours differ from the pixel by more than a little),
// the pixel is blended with its two neighbours along the step, so a staircase edge becomes a soft
// line; flat areas and gentle shading keep their own pixel, so textures stay crisp. Five
// unfiltered reads: a software renderer pays for every tap, and for its filtering.
const std::string_view kSmoothFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
out vec4 fragColor;
uniform sampler2D uMainTex;
uniform highp vec4 uSource;  // as for the other image passes; zw times the size: the last texel
uniform float uVignette;
float luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
void main() {
    ivec2 p = ivec2(gl_FragCoord.xy);
    ivec2 last = ivec2(uSource.zw * vec2(textureSize(uMainTex, 0)));
    vec3 centre = texelFetch(uMainTex, p, 0).rgb;
    vec3 n = texelFetch(uMainTex, min(p + ivec2(0, 1), last), 0).rgb;
    vec3 s = texelFetch(uMainTex, max(p - ivec2(0, 1), ivec2(0)), 0).rgb;
    vec3 e = texelFetch(uMainTex, min(p + ivec2(1, 0), last), 0).rgb;
    vec3 w = texelFetch(uMainTex, max(p - ivec2(1, 0), ivec2(0)), 0).rgb;
    float m = luma(centre), ln = luma(n), ls = luma(s), le = luma(e), lw = luma(w);
    float lo = min(m, min(min(ln, ls), min(le, lw)));
    float hi = max(m, max(max(ln, ls), max(le, lw)));
    // A step across the rows (north and south differ) is an edge along them: blend east and west.
    bool alongRows = abs(ln - ls) >= abs(le - lw);
    vec3 along = alongRows ? 0.5 * (e + w) : 0.5 * (n + s);
    float edge = step(max(0.05, hi * 0.125), hi - lo);
    vec3 c = mix(centre, along, 0.5 * edge);
    vec2 q = vUv - 0.5;
    c *= 1.0 - uVignette * dot(q, q) * 1.6;
    fragColor = vec4(c, 1.0);
}
)";

// The rectangle's corners come from gl_VertexID, counter-clockwise; the texture coordinate is
// worked out here, so that the fragment shader only reads the picture at its input. Anything
// more there (a clamp, a scale, even a constant alpha), or less than high precision, and the
// fast path is not taken; the picture's alpha is 1 throughout.
const std::string_view kSpreadVertex = R"(#version 300 es
uniform highp vec2 uExtent;  // the share of the texture the picture fills
out highp vec2 vUv;
const vec2 kCorners[6] = vec2[6](vec2(0.0, 0.0), vec2(1.0, 0.0), vec2(0.0, 1.0), vec2(0.0, 1.0),
                                 vec2(1.0, 0.0), vec2(1.0, 1.0));
void main() {
    vec2 p = kCorners[gl_VertexID];
    vUv = p * uExtent;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

const std::string_view kSpreadFragment = R"(#version 300 es
precision highp float;
in highp vec2 vUv;
out highp vec4 fragColor;
uniform highp sampler2D uMainTex;
void main() {
    fragColor = texture(uMainTex, vUv);
}
)";

// The attribute locations are those UiRenderer's constructor sets up. aLocal is the offset in
// pixels from the shape's centre, so boxDistance gives pixels too: for half size (50, 20) and
// radius 10, the point (50, 0) has distance 0 and alpha 0.5, and one pixel further out alpha is 0.
// aShape is the same at all corners of a quad, but it arrives as an interpolated float, which is
// why the fragment stage tests the kind against ranges and not for equality.
const std::string_view kUiVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aLocal;
layout(location = 4) in vec4 aShape;
uniform mat4 uProjection;
out vec2 vUv;
out vec4 vColor;
out vec2 vLocal;
out vec4 vShape;
void main() {
    vUv = aUv;
    vColor = aColor;
    vLocal = aLocal;
    vShape = aShape;
    gl_Position = uProjection * vec4(aPosition, 0.0, 1.0);
}
)";

// aShape: half width, half height, corner radius, kind (0 box, 1 text, 2 image, 3 ring).
const std::string_view kUiFragment = R"(#version 300 es
precision highp float;
in vec2 vUv;
in vec4 vColor;
in vec2 vLocal;
in vec4 vShape;
out vec4 fragColor;
uniform sampler2D uAtlas;
uniform sampler2D uImage;
float boxDistance(vec2 p, vec2 halfSize, float r) {
    vec2 q = abs(p) - halfSize + r;
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
}
void main() {
    float kind = vShape.w;
    if (kind > 0.5 && kind < 1.5) {
        float d = texture(uAtlas, vUv).r;
        float w = max(fwidth(d) * 0.75, 1e-3);
        fragColor = vec4(vColor.rgb, vColor.a * smoothstep(0.5 - w, 0.5 + w, d));
        return;
    }
    float edge = boxDistance(vLocal, vShape.xy, vShape.z);
    float alpha = clamp(0.5 - edge, 0.0, 1.0);
    if (kind > 2.5) alpha *= clamp(0.5 + edge + 4.0, 0.0, 1.0);  // ring: only the outer band
    vec4 c = vColor;
    if (kind > 1.5 && kind < 2.5) c *= texture(uImage, vUv);
    fragColor = vec4(c.rgb, c.a * alpha);
}
)";

}  // namespace platform::render::shaders
