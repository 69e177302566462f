#pragma once
// The sun's shadow: a depth picture of the course near the camera, seen along the sun. Only the
// visible stretch of course is covered, so its texels stay small; the area follows the camera in
// whole texels, so shadow edges do not crawl as the runner moves.
#include "platform/render/gl.h"
#include "platform/render/mat4.h"

namespace platform::render {

// Where the shadow map looks from and what it covers; worked out without a GPU.
struct ShadowFrame {
    Mat4 lightViewProj;  // world to the map's clip space
    Mat4 lookup;         // world to the map's texture coordinates and depth, in [0, 1]
};

// `focus` is the middle of the covered square, `halfExtent` half its side, `depth` the length of
// the box along the sun; `size` the map's side in texels.
ShadowFrame shadowFrame(Vec3 sunDirection, Vec3 focus, float halfExtent, float depth, int size);

class ShadowMap {
public:
    ShadowMap() = default;
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    // Keeps what it has when the size does not change.
    void ensure(int size);
    GLuint framebuffer() const { return fbo_; }
    GLuint texture() const { return texture_; }
    int size() const { return size_; }

private:
    void release();

    GLuint fbo_ = 0, texture_ = 0;
    int size_ = 0;
};

}  // namespace platform::render
