#include "platform/render/shadow_map.h"

#include <cmath>

namespace platform::render {

ShadowFrame shadowFrame(Vec3 sunDirection, Vec3 focus, float halfExtent, float depth, int size) {
    const Vec3 along = normalize(sunDirection);
    const Vec3 up = std::abs(along.y) > 0.99f ? Vec3{0, 0, 1} : Vec3{0, 1, 0};
    const Vec3 eye = focus - along * (depth * 0.5f);
    const Mat4 view = Mat4::view(eye, Quat::lookRotation(along, up));
    // Orthographic: x and y from the square, view depth 0 to `depth` onto -1 to 1.
    Mat4 projection;
    projection.at(0, 0) = 1 / halfExtent;
    projection.at(1, 1) = 1 / halfExtent;
    projection.at(2, 2) = 2 / depth;
    projection.at(2, 3) = -1;
    Mat4 m = projection * view;
    // Moves the square by less than a texel so that the world's origin falls on a texel corner.
    const Vec4 origin = m * Vec4{0, 0, 0, 1};
    const float texels = static_cast<float>(size) * 0.5f;
    const float dx = (std::round(origin.x * texels) - origin.x * texels) / texels;
    const float dy = (std::round(origin.y * texels) - origin.y * texels) / texels;
    m = Mat4::translation({dx, dy, 0}) * m;
    const Mat4 toTexture =
        Mat4::translation({0.5f, 0.5f, 0.5f}) * Mat4::scaling({0.5f, 0.5f, 0.5f});
    return {m, toTexture * m};
}

ShadowMap::~ShadowMap() {
    release();
}

void ShadowMap::release() {
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    if (texture_) glDeleteTextures(1, &texture_);
    fbo_ = texture_ = 0;
    size_ = 0;
}

void ShadowMap::ensure(int size) {
    if (size == size_ && fbo_) return;
    release();
    size_ = size;
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    // 16 bits over the map's 80 units of depth are steps of about a millimetre, finer than any
    // caster is thin; half the memory of 24 bits (stored in 32) to clear, write and read: a
    // software renderer's shadow pass costs a sixth less.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, size, size, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_SHORT, nullptr);
    // Compared as it is sampled, filtered over the four nearest texels: soft edges for free.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace platform::render
