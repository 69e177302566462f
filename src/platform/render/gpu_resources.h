#pragma once
// What lives on the GPU: meshes, textures and offscreen pictures. Each owns its GL objects.
#include <cstdint>

#include "platform/core/render_assets.h"
#include "platform/render/gl.h"
#include "platform/render/mesh_data.h"

namespace platform::render {

// Per instance: the model matrix (columns), the colour and the emission.
struct InstanceData {
    float model[16];
    float color[4];
    float emission[4];
};

class GpuMesh {
public:
    explicit GpuMesh(const MeshData& data);
    ~GpuMesh();
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;

    // Binds the mesh with its instance attributes reading `instances` from `firstInstance` on.
    void bind(GLuint instanceBuffer, std::size_t firstInstance) const;
    GLsizei indexCount() const { return indexCount_; }
    Vec3 centre() const { return centre_; }
    float radius() const { return radius_; }  // of the sphere around every vertex

private:
    GLuint vao_ = 0, vertices_ = 0, indices_ = 0;
    GLsizei indexCount_ = 0;
    Vec3 centre_;
    float radius_ = 0;
};

class GpuTexture {
public:
    // Mipmapped and repeating; a texture without pixels becomes one white texel.
    explicit GpuTexture(const Texture& texture);
    GpuTexture(int width, int height, GLenum format, const void* pixels);
    ~GpuTexture();
    GpuTexture(const GpuTexture&) = delete;
    GpuTexture& operator=(const GpuTexture&) = delete;
    GLuint id() const { return id_; }

private:
    GLuint id_ = 0;
};

// A picture to draw into: a colour texture, with a depth buffer if asked for.
class RenderTarget {
public:
    RenderTarget() = default;
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    // Keeps what it has when nothing changes.
    void ensure(int width, int height, bool depth);
    GLuint framebuffer() const { return fbo_; }
    GLuint texture() const { return texture_; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    void release();

    GLuint fbo_ = 0, texture_ = 0, depth_ = 0;
    int width_ = 0, height_ = 0;
    bool depthOn_ = false;
};

}  // namespace platform::render
