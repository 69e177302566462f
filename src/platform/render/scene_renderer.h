#pragma once
// The 3D part of a frame: what the level shows (collected once per frame), drawn through each
// camera. Repeated meshes are drawn instanced: one draw call per mesh, shader and texture.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/anim/run_animator.h"
#include "platform/core/engine.h"
#include "platform/render/gl_program.h"
#include "platform/render/gpu_resources.h"
#include "platform/render/mat4.h"
#include "platform/render/model_library.h"
#include "platform/render/point_lights.h"
#include "platform/render/quality.h"
#include "platform/render/shadow_map.h"

namespace platform::render {

class TextureCache {
public:
    explicit TextureCache(DrawCounter& counter) : counter_(counter) {}
    // The GPU copy of a texture; a missing one is drawn with a loud checker pattern.
    GLuint get(const TextureRef& texture);
    GLuint byName(const std::string& name);
    GLuint missing();

private:
    DrawCounter& counter_;
    std::unordered_map<const Texture*, std::pair<TextureRef, std::unique_ptr<GpuTexture>>> gpu_;
    std::unique_ptr<GpuTexture> missing_;
};

struct CameraView {
    Object* object = nullptr;
    Camera* camera = nullptr;
    Vec3 position;
    Mat4 view, projection, viewProjection;
};

class SceneRenderer {
public:
    SceneRenderer(DrawCounter& counter, TextureCache& textures, ModelLibrary& models);
    ~SceneRenderer();

    void setQuality(const QualityProfile& quality);
    // What the level shows this frame, and its cameras in the order they draw.
    void collect(Engine& engine);
    // Moves the characters' run cycles and crashes on to this frame without drawing anything.
    void animate(Engine& engine);
    std::vector<CameraView>& cameras() { return cameras_; }
    // Draws through `view` into the bound framebuffer of `width` x `height` pixels.
    void draw(Engine& engine, CameraView& view, int width, int height, float time);
    // Before a new level's first frame: makes the mesh, texture and program of every object the
    // level holds, shown or not (a pick-up that appears later, a model in a hidden panel), and
    // draws a blob shadow and the level's sky through `view` into the bound framebuffer, so a
    // GPU that builds its pipelines on first use (software WebGL, llvmpipe) has those made. What
    // it draws is for the frame to clear; it follows collect().
    void warmUp(Engine& engine, CameraView& view, int width, int height, float time);

private:
    // Items with the same mesh, program and texture are drawn in one call.
    struct Item {
        const GpuMesh* mesh;
        GlProgram* program;
        GLuint texture;
        bool transparent;
        bool casts;  // into the shadow map
        InstanceData data;
        Vec3 centre;
        float radius;
    };
    static bool sameBatch(const Item& a, const Item& b) {
        return a.mesh == b.mesh && a.program == b.program && a.texture == b.texture;
    }
    static auto batchOrder(const Item& i) { return std::tuple(i.program, i.texture, i.mesh); }

    void visit(Object& object, const Mat4& parentWorld);
    void animateTree(Object& object);
    const anim::RunAnimator::State& advance(Object& object, bool shown);
    void addCrashes(Object& hidden, const Mat4& world);
    // The rigged model the object draws (or draws the crash of), if any.
    const Model* riggedModel(Object& object);
    void addModel(Object& object, const Mat4& world, const Model& model, const Material* material,
                  bool casts);
    void addCrash(Object& object, const Mat4& world, const Model& model, const Material* material);
    void addItem(const std::string& mesh, const Mat4& world, const Material* material, Color tint,
                 Color extraEmission, bool casts = true);
    // Soft round shadows on the floor below: under characters always, under every small thing
    // at qualities without a shadow map.
    void addBlobs();
    void addBlob(Vec3 centre, float radius, float strength);
    // The mesh, texture and program of every object the level holds, shown or not.
    void makeEverything(Engine& engine);
    void uploadInstances();  // instances_ into the instance buffer
    void drawShadowMap(const CameraView& view);
    void drawBlobs(std::size_t firstInstance);
    const GpuMesh& mesh(const std::string& name, bool& found);
    // A program by its shader and variant, compiled on first use; nullptr when it does not build.
    GlProgram* program(std::string_view base, bool perPixel, bool textured, bool shadows = false,
                       bool disc = false);
    // The program that draws a material's shader, or the loud fallback.
    GlProgram* programFor(const std::string& shader, bool textured);
    void setFrameUniforms(GlProgram& p, const CameraView& view);
    void drawItems(const std::vector<const Item*>& items, std::size_t firstInstance);
    void drawSky(Engine& engine, const CameraView& view, float time);

    DrawCounter& counter_;
    TextureCache& textures_;
    ModelLibrary& models_;
    QualityProfile quality_;
    std::map<std::string, std::unique_ptr<GpuMesh>, std::less<>> meshes_;
    std::map<std::string, std::unique_ptr<GlProgram>, std::less<>> programs_;
    std::set<std::string, std::less<>> warned_;
    GLuint instanceBuffer_ = 0, emptyVao_ = 0;

    struct Floor {
        float minX, maxX, minZ, maxZ, top;
    };
    struct BlobCaster {
        Vec3 centre;
        float radius, strength;
    };

    anim::RunAnimator animator_;
    ShadowMap shadowMap_;
    ShadowFrame shadow_;
    bool shadowDrawn_ = false;
    std::vector<Floor> floors_;
    std::vector<BlobCaster> characters_;
    std::vector<InstanceData> blobs_;
    std::vector<const Item*> casters_;
    double time_ = 0;
    double realTime_ = 0;
    std::vector<Item> items_;
    std::vector<CameraView> cameras_;
    Vec3 sunDirection_{0.3f, -0.85f, 0.45f};
    Color sunColor_{1, 1, 1, 1};
    std::vector<PointLight> pointLights_;
    std::vector<const Item*> opaque_, transparent_;
    std::vector<InstanceData> instances_;
};

}  // namespace platform::render
