#include "platform/render/renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/base/log.h"
#include "platform/core/image_effect.h"
#include "platform/core/script.h"
#include "platform/render/shader_sources.h"

namespace platform::render {

// Faces in the outer loop keep the result in order of preference, and the first folder holding a
// face wins, so the given folders go before the system's. The error_code overload makes an
// unreadable folder count as a miss instead of throwing.
std::vector<std::filesystem::path> findFonts(const std::vector<std::filesystem::path>& folders) {
    static const char* kFaces[] = {"DejaVuSans.ttf", "DroidSansFallbackFull.ttf"};
    std::vector<std::filesystem::path> all = folders;
    all.insert(all.end(), {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/truetype/droid"});
    std::vector<std::filesystem::path> found;
    for (const char* face : kFaces) {
        bool located = false;
        for (const auto& folder : all) {
            std::error_code ec;
            if (std::filesystem::is_regular_file(folder / face, ec)) {
                found.push_back(folder / face);
                located = true;
                break;
            }
        }
        if (!located) Log::write("render", std::string("font ") + face + " is not installed");
    }
    return found;
}

namespace {

// Where an image pass reads its picture (the image shaders' uSource).
void setSource(GlProgram& program, const PictureSource& s) {
    const float w = static_cast<float>(s.storageWidth), h = static_cast<float>(s.storageHeight);
    glUniform4f(program.uniform("uSource"), static_cast<float>(s.width) / w,
                static_cast<float>(s.height) / h, (static_cast<float>(s.width) - 0.5f) / w,
                (static_cast<float>(s.height) - 0.5f) / h);
}

}  // namespace

// One picture of the image-effect chain, as scripts see it: an offscreen target, or the surface
// the cameras drew on (read through a snapshot when an effect asks for it).
class Renderer::FrameImage final : public RenderImage {
public:
    FrameImage(Renderer& r, const Surface& surface, RenderTarget* target)
        : renderer_(r), surface_(surface), target_(target) {}
    int width() const override { return target_ ? target_->width() : surface_.width; }
    int height() const override { return target_ ? target_->height() : surface_.height; }
    PictureSource source() const {
        return target_ ? target_->source() : renderer_.snapshot(surface_);
    }
    GLuint framebuffer() const { return target_ ? target_->framebuffer() : surface_.framebuffer; }
    RenderTarget* target() const { return target_; }

private:
    Renderer& renderer_;
    const Surface& surface_;
    RenderTarget* target_;
};

class Renderer::Effect final : public ImageEffect {
public:
    Effect(Renderer& r, FrameImage& source, FrameImage& destination, float time)
        : renderer_(r), source_(source), destination_(destination), time_(time) {}
    RenderImage& source() override { return source_; }
    RenderImage& destination() override { return destination_; }
    bool filled() const { return filled_; }

    void blit(RenderImage& from, RenderImage& to, const Material& material) override {
        auto* f = dynamic_cast<FrameImage*>(&from);
        auto* t = dynamic_cast<FrameImage*>(&to);
        if (!f || !t || f == t) {
            warn("an image effect can only draw one picture of this frame into another");
            return;
        }
        GlProgram* program = &renderer_.copy_;
        if (material.shader == "Hidden/Distortion" && renderer_.distortion_.usable()) {
            program = &renderer_.distortion_;
            program->use();
            glUniform1f(program->uniform("uValueX"), material.getFloat("_ValueX", 0));
            glUniform1f(program->uniform("uTime"), time_);
            const float aspect = t->height() > 0 ? float(t->width()) / float(t->height()) : 1;
            glUniform2f(program->uniform("uAspect"), aspect, 1);
            glActiveTexture(GL_TEXTURE1);
            glBindTexture(GL_TEXTURE_2D, renderer_.textures_.get(material.getTexture("_Texture")));
            glUniform1i(program->uniform("uPattern"), 1);
        } else if (material.shader != "Unlit") {
            warn("an image effect's shader \"" + material.shader +
                 "\" is not an image shader; the picture is passed on unchanged");
        }
        renderer_.imagePass(*program, f->source(), t->framebuffer(), t->width(), t->height(), 0);
        if (&to == &destination_) filled_ = true;
    }

private:
    void warn(const std::string& message) {
        if (renderer_.warned_.insert(message).second) Log::write("render", message);
    }

    Renderer& renderer_;
    FrameImage& source_;
    FrameImage& destination_;
    float time_;
    bool filled_ = false;
};

Renderer::Renderer(const std::filesystem::path& assetsFolder,
                   const std::vector<std::filesystem::path>& fonts)
    : models_(assetsFolder / "templates"),
      scene_(counter_, textures_, models_),
      ui_(counter_, textures_, fonts_) {
    for (const auto& f : fonts) fonts_.add(f);
    if (fonts_.empty())
        Log::write("render",
                   "no font could be loaded; labels are drawn in the plain built-in face");
    copy_.build("(copy)", shaders::kFullscreenVertex, shaders::kCopyFragment);
    smooth_.build("(smooth)", shaders::kFullscreenVertex, shaders::kSmoothFragment);
    spread_.build("(spread)", shaders::kSpreadVertex, shaders::kSpreadFragment);
    distortion_.build("Hidden/Distortion", shaders::kFullscreenVertex,
                      shaders::kDistortionFragment);
    glGenVertexArrays(1, &emptyVao_);
    setQualityLevel(1);
}

Renderer::~Renderer() {
    glDeleteVertexArrays(1, &emptyVao_);
}

void Renderer::setQualityLevel(int level) {
    level_ = level;
    quality_ = qualityProfile(level, scales_);
    scene_.setQuality(quality_);
}

void Renderer::setResolutionScales(const ResolutionScales& scales) {
    scales_ = scales;
    setQualityLevel(level_);
}

// Draws one triangle without vertex attributes, from the vertex index alone; the empty vertex
// array keeps attributes of earlier meshes out of it.
void Renderer::fullscreen(GlProgram& program) {
    program.use();
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    ++counter_.drawCalls;
    ++counter_.triangles;
}

void Renderer::render(Engine& engine, int width, int height, GLuint framebuffer) {
    const auto began = std::chrono::steady_clock::now();
    counter_.reset();
    width = std::max(1, width);
    height = std::max(1, height);
    layout_.build(engine, {float(width), float(height)});
    const float time = static_cast<float>(engine.time().unscaledTime);

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // The picture keeps room for the quality's own size, so that lowering it makes nothing anew.
    const PictureSize room = scenePictureSize(width, height, quality_.resolution);
    const PictureSize world = scenePictureSize(width, height, quality_.resolution, adaptive_);
    const bool scaled = world.width != width || world.height != height;
    const bool direct = !scaled && !quality_.smoothEdges && quality_.vignette <= 0 &&
                        depthBitsOf(framebuffer) >= 16;
    const bool newLevel = engine.levelLoads() != drawnLoads_ || &engine != drawnEngine_;
    drawnLoads_ = engine.levelLoads();
    drawnEngine_ = &engine;
    if (!direct) picture_.ensure(world.width, world.height, true, room.width, room.height);
    const Surface surface =
        direct ? Surface{framebuffer, width, height, nullptr}
               : Surface{picture_.framebuffer(), world.width, world.height, &picture_};
    if (newLevel) {
        warmUp(engine, surface, time);
        // The ways of spreading the picture are the quality's, whatever the level.
        if (!direct && presentsReady_ != level_) {
            warmUpPresent(world, room, width, height, framebuffer);
            presentsReady_ = level_;
        }
        // The frame's figures are its own drawing's; what it made stays counted.
        counter_.drawCalls = 0;
        counter_.triangles = 0;
    }
    drawCameras(engine, surface, time);
    if (!direct) present(world, width, height, framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, width, height);
    ui_.draw(layout_, width, height);
    if (newLevel) waitForGpu();
    stats_.drawCalls = counter_.drawCalls;
    stats_.triangles = counter_.triangles;
    stats_.programsBuilt = counter_.programsBuilt;
    stats_.texturesMade = counter_.texturesMade;
    stats_.world = world;
    stats_.cpuMilliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
}

void Renderer::renderOverlay(const std::vector<UiDrawItem>& items, int width, int height,
                             GLuint framebuffer) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, width, height);
    ui_.draw(items, width, height);
    // The counter was not reset since render(), so the total covers the frame and its overlays.
    stats_.drawCalls = counter_.drawCalls;
}

// A query of GL state waits for the GPU to finish its queue (in a browser, a round trip to the
// GPU process), so the window's depth, which never changes, is asked for once.
GLint Renderer::depthBitsOf(GLuint framebuffer) {
    if (framebuffer == 0 && windowDepthBits_ >= 0) return windowDepthBits_;
    GLint bits = 0;
    glGetIntegerv(GL_DEPTH_BITS, &bits);
    if (framebuffer == 0) windowDepthBits_ = bits;
    return bits;
}

void Renderer::drawCameras(Engine& engine, const Surface& surface, float time) {
    scene_.collect(engine);
    auto& cameras = scene_.cameras();
    glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer);
    glViewport(0, 0, surface.width, surface.height);
    glDepthMask(GL_TRUE);
    glClearColor(0.08f, 0.08f, 0.1f, 1);
    clear(surface, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (cameras.empty() && warned_.insert("no camera").second)
        Log::write("render", "the level has no active camera; only its UI is drawn");
    for (CameraView& view : cameras) {
        glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer);
        glViewport(0, 0, surface.width, surface.height);
        const Color bg = view.camera->background;
        glClearColor(bg.r, bg.g, bg.b, 1);
        glDepthMask(GL_TRUE);
        clear(surface, view.camera->clearColor ? GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT
                                               : GL_DEPTH_BUFFER_BIT);
        scene_.draw(engine, view, surface.width, surface.height, time);
        runEffects(view, surface, time);
    }
}

// What the level may draw, made and drawn once before its first frame, whose drawing covers it.
void Renderer::warmUp(Engine& engine, const Surface& surface, float time) {
    scene_.collect(engine);
    if (scene_.cameras().empty()) return;
    glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer);
    glViewport(0, 0, surface.width, surface.height);
    glDepthMask(GL_TRUE);
    clear(surface, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    scene_.warmUp(engine, scene_.cameras().front(), surface.width, surface.height, time);
}

// The picture spread onto the output at the quality's own size and as lowered as a slow device's
// frames make it: a blit, or a pass of its own, which the frame may not have shown yet.
void Renderer::warmUpPresent(const PictureSize& world, const PictureSize& room, int width,
                             int height, GLuint framebuffer) {
    const auto lowest = static_cast<float>(AdaptiveScale::kLowest);
    for (const PictureSize size :
         {room, scenePictureSize(width, height, quality_.resolution, lowest)}) {
        picture_.ensure(size.width, size.height, true, room.width, room.height);
        present(size, width, height, framebuffer);
    }
    picture_.ensure(world.width, world.height, true, room.width, room.height);
}

// Waits until the GPU has done all it was asked: reading a pixel back is the wait every GL keeps
// (a browser's glFinish returns at once while its GPU process works on). So the work of a new
// level's first frame, its pipelines built on first use, is the load's and not a later frame's.
void Renderer::waitForGpu() {
    std::uint8_t pixel[4];
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
}

void Renderer::clear(const Surface& surface, GLbitfield mask) {
    const bool part = surface.target && !surface.target->source().whole();
    if (part) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(0, 0, surface.width, surface.height);
    }
    glClear(mask);
    if (part) glDisable(GL_SCISSOR_TEST);
}

void Renderer::runEffects(CameraView& view, const Surface& surface, float time) {
    FrameImage drawn(*this, surface, surface.target);
    FrameImage images[2] = {{*this, surface, &effectTargets_[0]},
                            {*this, surface, &effectTargets_[1]}};
    FrameImage* current = &drawn;
    int next = 0;
    const int roomWidth = surface.target ? surface.target->storageWidth() : surface.width;
    const int roomHeight = surface.target ? surface.target->storageHeight() : surface.height;
    for (const auto& script : view.object->scripts()) {
        if (!script->enabled() || !script->started()) continue;
        effectTargets_[next].ensure(surface.width, surface.height, false, roomWidth, roomHeight);
        Effect effect(*this, *current, images[next], time);
        script->onRenderImage(effect);
        if (effect.filled()) {
            current = &images[next];
            next = 1 - next;
        }
    }
    // The affected picture goes back where the cameras draw: later cameras draw over it.
    if (current != &drawn) {
        copy(current->source(), surface.framebuffer, surface.width, surface.height, 0);
        glEnable(GL_DEPTH_TEST);
    }
}

PictureSource Renderer::snapshot(const Surface& surface) {
    snapshot_.ensure(surface.width, surface.height, false);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, surface.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, snapshot_.framebuffer());
    glBlitFramebuffer(0, 0, surface.width, surface.height, 0, 0, surface.width, surface.height,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer);
    return snapshot_.source();
}

// The picture's edges are smoothed at its own size, before it is spread: a quarter of the work at
// half the screen's size. Spreading is a drawn rectangle that only reads the picture, which Mesa's
// software renderer fills along a fast path of its own (into a BGRA output without a depth
// buffer, from a BGRA picture of one level): about twice as fast as a pass of any other shape,
// and than a filtered blit.
void Renderer::present(const PictureSize& world, int width, int height, GLuint framebuffer) {
    const bool scaled = world.width != width || world.height != height;
    const bool finishing = quality_.smoothEdges || quality_.vignette > 0;
    if (!scaled && finishing) {  // the same size, but smoothed or darkened on its way
        if (quality_.smoothEdges)
            smooth(picture_, framebuffer, width, height, quality_.vignette);
        else
            copy(picture_.source(), framebuffer, width, height, quality_.vignette);
        return;
    }
    const RenderTarget* spread = &picture_;
    if (finishing) {
        finished_.ensure(world.width, world.height, false, picture_.storageWidth(),
                         picture_.storageHeight());
        if (quality_.smoothEdges)
            smooth(picture_, finished_.framebuffer(), world.width, world.height, quality_.vignette);
        else
            copy(picture_.source(), finished_.framebuffer(), world.width, world.height,
                 quality_.vignette);
        spread = &finished_;
    }
    spreadPass(spread->source(), framebuffer, width, height);
}

namespace {

// How many of `out` pixels, spread from a picture `size` texels across, filter only texels of the
// picture: the last of them samples at most half a texel inside its far edge.
int filteredInside(int size, int out) {
    const double edge = (double(size) - 0.5) * double(out) / double(size) - 0.5;
    return std::clamp(static_cast<int>(std::ceil(edge)), 1, out);
}

}  // namespace

// A lowered picture fills only the lower left part of its texture, and filtering the output's
// last pixels along its top and right edges would reach the stale texels beyond it (a line of
// them showed there). Those one or two rows and columns are spread by a pass that clamps at the
// picture's edge, all the rest by the fast rectangle, with the same filter and texel positions.
void Renderer::spreadPass(const PictureSource& from, GLuint framebuffer, int width, int height) {
    const int insideWidth =
        from.width < from.storageWidth ? filteredInside(from.width, width) : width;
    const int insideHeight =
        from.height < from.storageHeight ? filteredInside(from.height, height) : height;
    bindImagePass(spread_, from, framebuffer, insideWidth, insideHeight);
    glUniform2f(
        spread_.uniform("uExtent"),
        float(insideWidth) / float(width) * float(from.width) / float(from.storageWidth),
        float(insideHeight) / float(height) * float(from.height) / float(from.storageHeight));
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 6);
    glBindVertexArray(0);
    ++counter_.drawCalls;
    counter_.triangles += 2;
    if (insideWidth == width && insideHeight == height) return;
    glEnable(GL_SCISSOR_TEST);
    glScissor(insideWidth, 0, width - insideWidth, height);
    copy(from, framebuffer, width, height, 0);
    glScissor(0, insideHeight, insideWidth, height - insideHeight);
    copy(from, framebuffer, width, height, 0);
    glDisable(GL_SCISSOR_TEST);
}

void Renderer::smooth(const RenderTarget& from, GLuint framebuffer, int width, int height,
                      float vignette) {
    imagePass(smooth_, from.source(), framebuffer, width, height, vignette);
}

void Renderer::copy(const PictureSource& from, GLuint framebuffer, int width, int height,
                    float vignette) {
    imagePass(copy_, from, framebuffer, width, height, vignette);
}

void Renderer::bindImagePass(GlProgram& program, const PictureSource& from, GLuint framebuffer,
                             int width, int height) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, from.texture);
    program.use();
    glUniform1i(program.uniform("uMainTex"), 0);
}

void Renderer::imagePass(GlProgram& program, const PictureSource& from, GLuint framebuffer,
                         int width, int height, float vignette) {
    bindImagePass(program, from, framebuffer, width, height);
    setSource(program, from);
    glUniform1f(program.uniform("uVignette"), vignette);
    fullscreen(program);
}

}  // namespace platform::render
