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

// The part of a picture's texture that holds the picture: its lower left width x height texels.
struct PictureSource {
    GLuint texture = 0;
    int width = 1, height = 1;
    int storageWidth = 1, storageHeight = 1;  // of the whole texture
    bool whole() const { return width == storageWidth && height == storageHeight; }
};

// GL_BGRA_EXT (GL_EXT_texture_format_BGRA8888), and whether colour pictures are made in it: Mesa's
// software renderer fills a simple pass quickly only from and into its own BGRA order. WebGL has
// no such format; pictures there stay RGBA.
constexpr GLenum kBgraFormat = 0x80E1;
bool bgraPictures();

// A picture to draw into: a colour texture, with a depth buffer if asked for. It may be drawn at
// a smaller size than its storage (its lower left corner), so that a picture that shrinks and
// grows again from frame to frame keeps the GPU memory it has: making it anew stalls a software
// renderer for tens of milliseconds.
class RenderTarget {
public:
    RenderTarget() = default;
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    // The picture is `width` x `height` from now on, in storage of at least `roomWidth` x
    // `roomHeight` (the largest it is expected to be). The storage is kept when that fits in it
    // and is more than half of it each way; otherwise it is made anew at the room's size.
    void ensure(int width, int height, bool depth, int roomWidth = 0, int roomHeight = 0);
    GLuint framebuffer() const { return fbo_; }
    GLuint texture() const { return texture_; }
    int width() const { return width_; }
    int height() const { return height_; }
    int storageWidth() const { return storageWidth_; }
    int storageHeight() const { return storageHeight_; }
    PictureSource source() const {
        return {texture_, width_, height_, storageWidth_, storageHeight_};
    }

private:
    void release();
    void allocate(int width, int height, bool depth);

    GLuint fbo_ = 0, texture_ = 0, depth_ = 0;
    int width_ = 0, height_ = 0;
    int storageWidth_ = 0, storageHeight_ = 0;
    bool depthOn_ = false;
};

}  // namespace platform::render
