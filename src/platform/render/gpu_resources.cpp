/*
 * Uploads meshes and images to OpenGL and keeps colour pictures that can be drawn into. A mesh
 * fixes its vertex layout in a vertex array at construction, while the per-instance attributes are
 * pointed at a buffer by bind() before a draw. A RenderTarget is sized through ensure(), which
 * keeps its storage or has allocate() replace it after release(). Constructors, destructors and
 * ensure() call GL directly, so the context must be current for them, and they leave bindings
 * changed for whoever draws next.
 */
#include "platform/render/gpu_resources.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "platform/base/log.h"

namespace platform::render {

// The sphere is centred on the middle of the bounds and reaches the farthest vertex, so it may be
// larger than the tightest one. For a unit box centred on the origin, the corner (0.5, 0.5, 0.5)
// gives a radius of about 0.866.
GpuMesh::GpuMesh(const MeshData& data) : indexCount_(static_cast<GLsizei>(data.indices.size())) {
    centre_ = (data.boundsMin + data.boundsMax) * 0.5f;
    for (const auto& v : data.vertices) radius_ = std::max(radius_, length(v.position - centre_));
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vertices_);
    glGenBuffers(1, &indices_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(data.vertices.size() * sizeof(Vertex)),
                 data.vertices.data(), GL_STATIC_DRAW);
    // The vertex array records this binding, so it must be bound here and the index buffer must
    // not be unbound before it is.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(data.indices.size() * sizeof(std::uint16_t)),
                 data.indices.data(), GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    // Each pointer call captures the buffer bound to GL_ARRAY_BUFFER at that moment, so attributes
    // 0 to 2 keep reading vertices_ even after bind() binds an instance buffer.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          bufferOffset(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, bufferOffset(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, bufferOffset(offsetof(Vertex, uv)));
    // Attributes 3 to 6 take the matrix columns, 7 the colour and 8 the emission. A divisor of 1
    // advances them once per instance instead of once per vertex; their pointers come from bind().
    for (GLuint a = 3; a <= 8; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribDivisor(a, 1);
    }
    glBindVertexArray(0);
}

GpuMesh::~GpuMesh() {
    glDeleteBuffers(1, &indices_);
    glDeleteBuffers(1, &vertices_);
    glDeleteVertexArrays(1, &vao_);
}

// ES 3.0 has no draw call with a base instance, so the start is built into the offsets. An
// InstanceData is 96 bytes: with firstInstance 10 the columns start at 960, 976, 992 and 1008, the
// colour at 1024 and the emission at 1040. The vertex array stays bound for the draw.
void GpuMesh::bind(GLuint instanceBuffer, std::size_t firstInstance) const {
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    const auto stride = static_cast<GLsizei>(sizeof(InstanceData));
    const std::size_t base = firstInstance * sizeof(InstanceData);
    for (std::size_t column = 0; column < 4; ++column)
        glVertexAttribPointer(GLuint(3 + column), 4, GL_FLOAT, GL_FALSE, stride,
                              bufferOffset(base + column * 4 * sizeof(float)));
    glVertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, stride,
                          bufferOffset(base + offsetof(InstanceData, color)));
    glVertexAttribPointer(8, 4, GL_FLOAT, GL_FALSE, stride,
                          bufferOffset(base + offsetof(InstanceData, emission)));
}

GpuTexture::GpuTexture(const Texture& texture) {
    static const std::uint8_t white[4] = {255, 255, 255, 255};
    // A buffer shorter than the size claims also counts as empty, since GL would read past its
    // end: 4 x 4 texels need 64 bytes, and 63 give the white texel.
    const bool empty = texture.width <= 0 || texture.height <= 0 ||
                       texture.rgba.size() < std::size_t(texture.width) * texture.height * 4;
    glGenTextures(1, &id_);
    glBindTexture(GL_TEXTURE_2D, id_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, empty ? 1 : texture.width, empty ? 1 : texture.height,
                 0, GL_RGBA, GL_UNSIGNED_BYTE, empty ? white : texture.rgba.data());
    // The minifying filter below samples mipmaps, and a texture lacking them would be incomplete.
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
}

// Without mipmaps and clamped at the edges. Any format but GL_RED gets GL_RGBA8 storage, which ES
// 3.0 fills only from GL_RGBA data of this type.
GpuTexture::GpuTexture(int width, int height, GLenum format, const void* pixels) {
    glGenTextures(1, &id_);
    glBindTexture(GL_TEXTURE_2D, id_);
    // One-channel rows are tightly packed: with the default alignment of 4, GL would take a row of
    // 5 bytes to occupy 8 and skew the image.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const GLenum internal = format == GL_RED ? GL_R8 : GL_RGBA8;
    glTexImage2D(GL_TEXTURE_2D, 0, GLint(internal), width, height, 0, format, GL_UNSIGNED_BYTE,
                 pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

GpuTexture::~GpuTexture() {
    glDeleteTextures(1, &id_);
}

RenderTarget::~RenderTarget() {
    release();
}

// GL ignores the name 0, so this is harmless on a target that was never allocated. Zeroing depth_
// matters too: allocate() without depth does not set it, and a stale name would be deleted again
// later.
void RenderTarget::release() {
    glDeleteFramebuffers(1, &fbo_);
    glDeleteRenderbuffers(1, &depth_);
    glDeleteTextures(1, &texture_);
    fbo_ = texture_ = depth_ = 0;
    width_ = height_ = storageWidth_ = storageHeight_ = 0;
}

void RenderTarget::ensure(int width, int height, bool depth, int roomWidth, int roomHeight) {
    width = std::max(1, width);
    height = std::max(1, height);
    roomWidth = std::max(width, roomWidth);
    roomHeight = std::max(height, roomHeight);
    // With storage of 1000 x 600, room for 800 x 400 keeps it (1600 > 1000, 800 > 600), while room
    // for 500 x 600 does not, as 1000 is not above 1000. A change of `depth` always makes new
    // storage.
    const bool fits = fbo_ && depth == depthOn_ && roomWidth <= storageWidth_ &&
                      roomHeight <= storageHeight_ && roomWidth * 2 > storageWidth_ &&
                      roomHeight * 2 > storageHeight_;
    if (!fits) allocate(roomWidth, roomHeight, depth);
    // Set after allocate(), whose release() zeroes the picture's size.
    width_ = width;
    height_ = height;
}

bool bgraPictures() {
    // Asked once and kept for the life of the process, so the first call needs a current context:
    // a null extension string counts as not offered, and that answer would stay.
    static const bool offered = [] {
        const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
        return extensions && std::strstr(extensions, "GL_EXT_texture_format_BGRA8888");
    }();
    return offered;
}

// Leaves the new framebuffer bound, with contents undefined until something is drawn or cleared.
void RenderTarget::allocate(int width, int height, bool depth) {
    release();
    storageWidth_ = width;
    storageHeight_ = height;
    depthOn_ = depth;

    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    // The filter before the storage: a driver that sees no mipmap filter makes one level only,
    // which a software renderer's fast path for simple passes asks for.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (bgraPictures())
        glTexImage2D(GL_TEXTURE_2D, 0, GLint(kBgraFormat), width, height, 0, kBgraFormat,
                     GL_UNSIGNED_BYTE, nullptr);
    else
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
    if (depth) {
        glGenRenderbuffers(1, &depth_);
        glBindRenderbuffer(GL_RENDERBUFFER, depth_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    }
    // Failure is only logged; the names and sizes stay set, so an ensure() that fits does not
    // allocate and log again.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Log::write("render", "an offscreen picture of " + std::to_string(width) + "x" +
                                 std::to_string(height) + " cannot be made");
}

}  // namespace platform::render
