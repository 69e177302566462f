/*
 * Sets up OpenGL ES 3 without a window, makes pictures to draw into and brings their pixels back
 * to memory or a PNG file. OffscreenContext::create() prefers Mesa's surfaceless platform and
 * otherwise uses the default display with a small pbuffer. The context it returns is current on
 * the calling thread, which OffscreenPicture and readPixels() rely on, so pictures should be
 * destroyed before the context. Pixels leave readPixels() as opaque RGBA with the top row first,
 * the layout writePng() passes on.
 */
#include "platform/render/offscreen_context.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <stb/stb_image_write.h>

#include <cstring>

#include "platform/render/gl.h"
#include "platform/render/gpu_resources.h"
#include "platform/render/software_vertices.h"

namespace platform::render {
namespace {

// Extensions of EGL itself, as opposed to those of one display, are asked for with EGL_NO_DISPLAY;
// the answer is null where EGL cannot tell. The entry point belongs to an extension, so it is
// looked up at run time. EGL_NO_DISPLAY as the result sends create() to the default display.
EGLDisplay surfacelessDisplay() {
    const char* extensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (!extensions || !std::strstr(extensions, "EGL_MESA_platform_surfaceless"))
        return EGL_NO_DISPLAY;
    auto getPlatformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
        eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (!getPlatformDisplay) return EGL_NO_DISPLAY;
    return getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
}

}  // namespace

std::unique_ptr<OffscreenContext> OffscreenContext::create(std::string& error) {
    avoidFourWideVertexFault();
    // Owns each handle as soon as it is stored, so every early return below cleans up through the
    // destructor.
    std::unique_ptr<OffscreenContext> c(new OffscreenContext);
    EGLint major = 0, minor = 0;
    EGLDisplay display = surfacelessDisplay();
    bool surfaceless = display != EGL_NO_DISPLAY && eglInitialize(display, &major, &minor);
    if (!surfaceless) {
        display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
        if (display == EGL_NO_DISPLAY || !eglInitialize(display, &major, &minor)) {
            error = "no EGL display can be opened (Mesa's EGL is needed)";
            return nullptr;
        }
    }
    // Stored only once initialised; before this the destructor finds no display and makes no EGL
    // call.
    c->display_ = display;
    if (!eglBindAPI(EGL_OPENGL_ES_API)) {
        error = "EGL offers no OpenGL ES";
        return nullptr;
    }
    const EGLint configAttributes[] = {EGL_RENDERABLE_TYPE,
                                       EGL_OPENGL_ES3_BIT,
                                       EGL_SURFACE_TYPE,
                                       EGL_PBUFFER_BIT,
                                       EGL_RED_SIZE,
                                       8,
                                       EGL_GREEN_SIZE,
                                       8,
                                       EGL_BLUE_SIZE,
                                       8,
                                       EGL_NONE};
    EGLConfig config = nullptr;
    EGLint configs = 0;
    eglChooseConfig(display, configAttributes, &config, 1, &configs);
    // A surfaceless display may go on without a configuration, as the context can then be made
    // with EGL_NO_CONFIG_KHR. The fallback cannot, because its pbuffer needs a real one.
    if (configs == 0 && !surfaceless) {
        error = "EGL has no configuration for OpenGL ES 3";
        return nullptr;
    }
    const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    EGLContext context = eglCreateContext(display, configs ? config : EGL_NO_CONFIG_KHR,
                                          EGL_NO_CONTEXT, contextAttributes);
    if (context == EGL_NO_CONTEXT) {
        error = "no OpenGL ES 3 context can be made";
        return nullptr;
    }
    c->context_ = context;
    // On the surfaceless path this stays EGL_NO_SURFACE, so there is no default framebuffer and
    // drawing must go into framebuffer objects. The 16 x 16 pbuffer of the other path only gives
    // the context something to be made current with.
    EGLSurface surface = EGL_NO_SURFACE;
    if (!surfaceless) {
        const EGLint pbuffer[] = {EGL_WIDTH, 16, EGL_HEIGHT, 16, EGL_NONE};
        surface = eglCreatePbufferSurface(display, config, pbuffer);
        c->surface_ = surface;
    }
    if (!eglMakeCurrent(display, surface, surface, context)) {
        error = "the OpenGL ES context cannot be made current";
        return nullptr;
    }
    return c;
}

OffscreenContext::~OffscreenContext() {
    if (!display_) return;
    // EGL puts off destroying a context or surface while it is current, so both are let go first.
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (surface_) eglDestroySurface(display_, surface_);
    if (context_) eglDestroyContext(display_, context_);
    // The display stays initialised for the life of the process, and a later context reuses it:
    // terminating it unloads Mesa's driver, which leaves a little of its memory behind.
}

std::string OffscreenContext::description() const {
    // glGetString may give null, for instance without a current context, and a std::string must
    // not be built from that.
    auto text = [](GLenum name) {
        const auto* s = reinterpret_cast<const char*>(glGetString(name));
        return std::string(s ? s : "?");
    };
    return text(GL_RENDERER) + ", " + text(GL_VERSION);
}

// Colour only, as the window has it: BGRA where the driver can draw into it (a window's format
// on X; Mesa's software renderer fills simple passes fast only into that), else RGBA.
OffscreenPicture::OffscreenPicture(int width, int height) : width_(width), height_(height) {
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    if (bgraPictures()) {
        glGenTextures(1, &texture_);
        glBindTexture(GL_TEXTURE_2D, texture_);
        glTexImage2D(GL_TEXTURE_2D, 0, GLint(kBgraFormat), width, height, 0, kBgraFormat,
                     GL_UNSIGNED_BYTE, nullptr);
        // The default minifying filter expects mipmaps, which this texture does not have.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
        // The driver may offer the format and still refuse to draw into it, so completeness
        // decides. On success color_ stays 0.
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) return;
        // The refused texture is detached and its name cleared, so that the renderbuffer takes its
        // place in the same framebuffer and the destructor does not delete the name twice.
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
        glDeleteTextures(1, &texture_);
        texture_ = 0;
    }
    glGenRenderbuffers(1, &color_);
    glBindRenderbuffer(GL_RENDERBUFFER, color_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
}

// Either texture_ or color_ is 0 here, and GL skips that name.
OffscreenPicture::~OffscreenPicture() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &texture_);
    glDeleteRenderbuffers(1, &color_);
}

std::string OffscreenPicture::readRgba() const {
    return readPixels(framebuffer_, width_, height_);
}

// Waits for the drawing to finish and leaves `framebuffer` bound. GL converts to RGBA whatever
// order the picture is stored in.
std::string readPixels(unsigned framebuffer, int width, int height) {
    std::string pixels(std::size_t(width) * height * 4, '\0');
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // The screen is opaque whatever its alpha holds (a window shows none of it).
    for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = '\xff';
    // The GPU's rows run from the bottom; files start at the top.
    std::string flipped(pixels.size(), '\0');
    const std::size_t row = std::size_t(width) * 4;
    // For a 2 x 3 picture a row is 8 bytes: row 0 of the result comes from offset 16, row 1 from 8
    // and row 2 from 0.
    for (int y = 0; y < height; ++y)
        std::memcpy(&flipped[std::size_t(y) * row], &pixels[std::size_t(height - 1 - y) * row],
                    row);
    return flipped;
}

// `rgba` must hold width * height * 4 bytes, top row first, with no padding between rows, as the
// stride says. False means the file could not be written.
bool writePng(const std::string& file, int width, int height, const std::string& rgba) {
    return stbi_write_png(file.c_str(), width, height, 4, rgba.data(), width * 4) != 0;
}

}  // namespace platform::render
