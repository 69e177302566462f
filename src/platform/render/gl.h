#pragma once
// OpenGL ES 3.0, the API the desktop (Mesa) and the browser (WebGL 2) share.
#include <GLES3/gl3.h>

namespace platform::render {

// Counts what the GPU is asked to do in a frame.
struct DrawCounter {
    int drawCalls = 0;
    long triangles = 0;
    void reset() { *this = {}; }
};

}  // namespace platform::render
