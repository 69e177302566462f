#include "platform/render/renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/image_effect.h"
#include "platform/core/log.h"
#include "platform/core/script.h"
#include "platform/render/shader_sources.h"

namespace platform::render {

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

// One picture of the image-effect chain: an offscreen target as scripts see it.
class TargetImage final : public RenderImage {
public:
    explicit TargetImage(RenderTarget& target) : target_(target) {}
    int width() const override { return target_.width(); }
    int height() const override { return target_.height(); }
    RenderTarget& target() const { return target_; }

private:
    RenderTarget& target_;
};

class Renderer::Effect final : public ImageEffect {
public:
    Effect(Renderer& r, RenderTarget& source, RenderTarget& destination, float time)
        : renderer_(r), source_(source), destination_(destination), time_(time) {}
    RenderImage& source() override { return source_; }
    RenderImage& destination() override { return destination_; }
    bool filled() const { return filled_; }

    void blit(RenderImage& from, RenderImage& to, const Material& material) override {
        auto* f = dynamic_cast<TargetImage*>(&from);
        auto* t = dynamic_cast<TargetImage*>(&to);
        if (!f || !t || f == t) {
            warn("an image effect can only draw one picture of this frame into another");
            return;
        }
        RenderTarget& target = t->target();
        glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer());
        glViewport(0, 0, target.width(), target.height());
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_BLEND);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, f->target().texture());
        GlProgram* program = &renderer_.copy_;
        if (material.shader == "Hidden/Distortion" && renderer_.distortion_.usable()) {
            program = &renderer_.distortion_;
            program->use();
            glUniform1f(program->uniform("uValueX"), material.getFloat("_ValueX", 0));
            glUniform1f(program->uniform("uTime"), time_);
            const float aspect = target.height() > 0 ? float(target.width()) / target.height() : 1;
            glUniform2f(program->uniform("uAspect"), aspect, 1);
            glActiveTexture(GL_TEXTURE1);
            glBindTexture(GL_TEXTURE_2D, renderer_.textures_.get(material.getTexture("_Texture")));
            glUniform1i(program->uniform("uPattern"), 1);
            glActiveTexture(GL_TEXTURE0);
        } else if (material.shader != "Unlit") {
            warn("an image effect's shader \"" + material.shader +
                 "\" is not an image shader; the picture is passed on unchanged");
        }
        program->use();
        glUniform1i(program->uniform("uMainTex"), 0);
        glUniform1f(program->uniform("uVignette"), 0);
        renderer_.fullscreen(*program);
        if (&to == &destination_) filled_ = true;
    }

private:
    void warn(const std::string& message) {
        if (renderer_.warned_.insert(message).second) Log::write("render", message);
    }

    Renderer& renderer_;
    TargetImage source_, destination_;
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
        Log::write("render", "no font could be loaded; labels are drawn in the plain built-in face");
    copy_.build("(copy)", shaders::kFullscreenVertex, shaders::kCopyFragment);
    distortion_.build("Hidden/Distortion", shaders::kFullscreenVertex, shaders::kDistortionFragment);
    glGenVertexArrays(1, &emptyVao_);
    setQualityLevel(1);
}

Renderer::~Renderer() { glDeleteVertexArrays(1, &emptyVao_); }

void Renderer::setQualityLevel(int level) {
    quality_ = qualityProfile(level);
    scene_.setQuality(quality_);
}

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
    const int sceneWidth = std::max(1, int(std::lround(width * quality_.resolutionScale)));
    const int sceneHeight = std::max(1, int(std::lround(height * quality_.resolutionScale)));
    picture_.ensure(sceneWidth, sceneHeight, quality_.samples, true);
    const float time = static_cast<float>(engine.time().unscaledTime);
    drawCameras(engine, sceneWidth, sceneHeight, time);
    present(framebuffer, width, height);
    ui_.draw(layout_, width, height);
    stats_.drawCalls = counter_.drawCalls;
    stats_.triangles = counter_.triangles;
    stats_.cpuMilliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
}

void Renderer::renderOverlay(const std::vector<UiItem>& items, int width, int height,
                             GLuint framebuffer) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, width, height);
    ui_.draw(items, width, height);
    stats_.drawCalls = counter_.drawCalls;
}

void Renderer::drawCameras(Engine& engine, int sceneWidth, int sceneHeight, float time) {
    scene_.collect(engine);
    auto& cameras = scene_.cameras();
    finalTexture_ = picture_.texture();
    glBindFramebuffer(GL_FRAMEBUFFER, picture_.drawFramebuffer());
    glViewport(0, 0, sceneWidth, sceneHeight);
    glDepthMask(GL_TRUE);
    glClearColor(0.08f, 0.08f, 0.1f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (cameras.empty() && warned_.insert("no camera").second)
        Log::write("render", "the level has no active camera; only its UI is drawn");
    for (std::size_t i = 0; i < cameras.size(); ++i) {
        CameraView& view = cameras[i];
        glBindFramebuffer(GL_FRAMEBUFFER, picture_.drawFramebuffer());
        glViewport(0, 0, sceneWidth, sceneHeight);
        const Color bg = view.camera->background;
        glClearColor(bg.r, bg.g, bg.b, 1);
        glDepthMask(GL_TRUE);
        glClear(view.camera->clearColor ? GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT
                                        : GL_DEPTH_BUFFER_BIT);
        scene_.draw(engine, view, sceneWidth, sceneHeight, time);
        picture_.resolve();
        runEffects(view, i + 1 < cameras.size(), time);
    }
    picture_.resolve();
}

void Renderer::runEffects(CameraView& view, bool moreCameras, float time) {
    RenderTarget* current = &picture_;
    int next = 0;
    for (const auto& script : view.object->scripts()) {
        if (!script->enabled() || !script->started()) continue;
        RenderTarget& destination = effectTargets_[next];
        destination.ensure(picture_.width(), picture_.height(), 1, false);
        Effect effect(*this, *current, destination, time);
        script->onRenderImage(effect);
        if (effect.filled()) {
            current = &destination;
            next = 1 - next;
        }
    }
    finalTexture_ = current->texture();
    if (current == &picture_ || !moreCameras) return;
    // The next camera draws over the affected picture.
    glBindFramebuffer(GL_FRAMEBUFFER, picture_.drawFramebuffer());
    glViewport(0, 0, picture_.width(), picture_.height());
    glDisable(GL_DEPTH_TEST);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, current->texture());
    copy_.use();
    glUniform1i(copy_.uniform("uMainTex"), 0);
    glUniform1f(copy_.uniform("uVignette"), 0);
    fullscreen(copy_);
    finalTexture_ = picture_.texture();
}

void Renderer::present(GLuint framebuffer, int width, int height) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, finalTexture_);
    copy_.use();
    glUniform1i(copy_.uniform("uMainTex"), 0);
    glUniform1f(copy_.uniform("uVignette"), quality_.vignette);
    fullscreen(copy_);
}

}  // namespace platform::render
