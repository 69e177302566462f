#pragma once
// OpenGL ES 3.0, the API the desktop (Mesa) and the browser (WebGL 2) share.
#include <GLES3/gl3.h>

#include <cstddef>

namespace platform::render {

// GL takes offsets into the bound buffer in place of pointers.
inline const void* bufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

// Counts what the GPU is asked to do in a frame.
struct DrawCounter {
    int drawCalls = 0;
    long triangles = 0;
    // Made in this frame: a level's first frame makes what it draws, later ones need not.
    int programsBuilt = 0;
    int texturesMade = 0;
    void reset() { *this = {}; }
};

}  // namespace platform::render
