#pragma once
// An OpenGL ES 3.0 context without a window, for pictures and measurements: EGL's surfaceless
// platform (Mesa), else a small pbuffer on the default display.
#include <memory>
#include <string>

namespace platform::render {

class OffscreenContext {
public:
    // nullptr with `error` set when no context can be had.
    static std::unique_ptr<OffscreenContext> create(std::string& error);
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

    // "llvmpipe (LLVM 15.0.6, 256 bits), OpenGL ES 3.2 Mesa 22.3.6"
    std::string description() const;

private:
    OffscreenContext() = default;
    void* display_ = nullptr;
    void* context_ = nullptr;
    void* surface_ = nullptr;
};

// Offscreen picture of `width` x `height` to draw into and read back: a colour buffer without
// depth, like the window's (the renderer draws the world into a picture of its own).
class OffscreenPicture {
public:
    OffscreenPicture(int width, int height);
    ~OffscreenPicture();
    OffscreenPicture(const OffscreenPicture&) = delete;
    OffscreenPicture& operator=(const OffscreenPicture&) = delete;
    unsigned framebuffer() const { return framebuffer_; }
    // RGBA rows from the top, as picture files store them.
    std::string readRgba() const;

private:
    int width_, height_;
    unsigned framebuffer_ = 0, texture_ = 0, color_ = 0;
};

// The picture in `framebuffer` (0: the window's back buffer) as RGBA rows from the top.
std::string readPixels(unsigned framebuffer, int width, int height);

// Writes RGBA rows (from the top) as a PNG; false when the file cannot be written.
bool writePng(const std::string& file, int width, int height, const std::string& rgba);

}  // namespace platform::render
