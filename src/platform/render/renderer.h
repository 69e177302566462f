#pragma once
// The renderer of a frame: the 3D picture of every camera (at the quality's resolution, lowered
// while the front end finds frames slow), the image effects of scripts on those cameras, the
// picture spread onto the screen (its edges smoothed where the quality asks), and the UI over it
// at the screen's full resolution. Needs a current OpenGL ES 3.0 context.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/render/font.h"
#include "platform/render/gl_program.h"
#include "platform/render/gpu_resources.h"
#include "platform/render/model_library.h"
#include "platform/render/quality.h"
#include "platform/render/resolution_scale.h"
#include "platform/render/scene_renderer.h"
#include "platform/render/ui_renderer.h"

namespace platform::render {

struct FrameStats {
    int drawCalls = 0;
    long triangles = 0;
    double cpuMilliseconds = 0;  // spent in render(), issuing the frame
    PictureSize world;           // the 3D picture's size (the screen's when drawn straight in)
    int programsBuilt = 0;       // shader programs compiled in this frame
    int texturesMade = 0;        // textures uploaded in this frame
};

// The fonts the UI draws with, in order of preference, found in `fontFolders` (the build's
// assets/fonts first) and then in the system's font folders.
std::vector<std::filesystem::path> findFonts(const std::vector<std::filesystem::path>& fontFolders);

class Renderer {
public:
    // `assetsFolder` holds templates/ (models) and textures/; fonts are loaded from `fonts`.
    Renderer(const std::filesystem::path& assetsFolder,
             const std::vector<std::filesystem::path>& fonts);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Applied from the next frame on.
    void setQualityLevel(int level);
    const QualityProfile& quality() const { return quality_; }
    // The 3D picture's size at each quality (the settings'); applied from the next frame on.
    void setResolutionScales(const ResolutionScales& scales);
    // The front end's lowering of the 3D picture while frames are slow (AdaptiveScale), 1: none.
    void setAdaptiveScale(float factor) { adaptive_ = factor; }

    // Draws the engine's level into `framebuffer` (0: the window) of `width` x `height` pixels.
    // With a depth buffer of its own the framebuffer is drawn into directly where the quality
    // allows; without one the picture is made offscreen and copied over.
    void render(Engine& engine, int width, int height, GLuint framebuffer = 0);
    // Follows the level's characters through a frame that is not drawn: called after each frame
    // of a headless run, the picture drawn at its end shows them mid-stride, and a crash of its
    // last second as far as it has gone.
    void animate(Engine& engine) { scene_.animate(engine); }
    // Draws `items` over what render() drew (the window's own overlays).
    void renderOverlay(const std::vector<UiDrawItem>& items, int width, int height,
                       GLuint framebuffer = 0);
    // The UI as the last frame laid it out (the pointer's hit tests use it).
    const UiLayout& layout() const { return layout_; }
    UiLayout& layout() { return layout_; }
    const FrameStats& stats() const { return stats_; }
    FontSet& fonts() { return fonts_; }

private:
    class Effect;
    class FrameImage;

    // Where the cameras draw this frame: straight into the output when the quality allows,
    // otherwise into the offscreen picture that is then copied onto the output.
    struct Surface {
        GLuint framebuffer;
        int width, height;
        RenderTarget* target;  // nullptr: the output itself
    };

    GLint depthBitsOf(GLuint framebuffer);  // of the bound framebuffer
    void warmUp(Engine& engine, const Surface& surface, float time);
    void warmUpPresent(const PictureSize& world, const PictureSize& room, int width, int height,
                       GLuint framebuffer);
    void waitForGpu();
    void drawCameras(Engine& engine, const Surface& surface, float time);
    void runEffects(CameraView& view, const Surface& surface, float time);
    // Clears `mask` of the surface, only where it is drawn when it fills part of its storage.
    void clear(const Surface& surface, GLbitfield mask);
    PictureSource snapshot(const Surface& surface);
    // The 3D picture onto the output, smoothed, darkened and spread over it as the quality asks.
    void present(const PictureSize& world, int width, int height, GLuint framebuffer);
    void copy(const PictureSource& from, GLuint framebuffer, int width, int height, float vignette);
    void smooth(const RenderTarget& from, GLuint framebuffer, int width, int height,
                float vignette);
    // The picture over all of the output, filtered.
    void spreadPass(const PictureSource& from, GLuint framebuffer, int width, int height);
    // The state an image pass draws with: the output, no depth test, blending or culling, the
    // picture as uMainTex, the program in use.
    void bindImagePass(GlProgram& program, const PictureSource& from, GLuint framebuffer, int width,
                       int height);
    // One full-screen pass of an image program (uMainTex, uSource, uVignette) from a picture into
    // framebuffer.
    void imagePass(GlProgram& program, const PictureSource& from, GLuint framebuffer, int width,
                   int height, float vignette);
    void fullscreen(GlProgram& program);

    DrawCounter counter_;
    TextureCache textures_{counter_};
    ModelLibrary models_;
    FontSet fonts_;
    SceneRenderer scene_;
    UiRenderer ui_;
    UiLayout layout_;
    QualityProfile quality_;
    int level_ = 1;
    ResolutionScales scales_ = kDefaultResolutionScales;
    float adaptive_ = 1;
    GlProgram copy_, smooth_, spread_, distortion_;
    GLuint emptyVao_ = 0;
    RenderTarget picture_, finished_, snapshot_, effectTargets_[2];
    FrameStats stats_;
    std::set<std::string> warned_;
    GLint windowDepthBits_ = -1;  // not asked yet
    // The level the last frame drew: a new one is made ready before its first frame.
    const Engine* drawnEngine_ = nullptr;
    std::uint64_t drawnLoads_ = 0;
    int presentsReady_ = -1;  // the quality whose ways of spreading the picture were drawn
};

}  // namespace platform::render
