/*
 * Steers Mesa's software renderer to its interpreted vertex path, through the process environment,
 * when vectors are at most 128 bits wide.
 */
#include "platform/render/software_vertices.h"

#include <cstdlib>

namespace platform::render {
namespace {

bool fourWideVectors() {
    if (const char* width = std::getenv("LP_NATIVE_VECTOR_WIDTH")) return std::atoi(width) <= 128;
#if defined(__x86_64__) || defined(__i386__)
    return !__builtin_cpu_supports("avx");
#else
    return true;  // other CPUs' vectors are 128 bits wide
#endif
}

}  // namespace

void avoidFourWideVertexFault() {
    // The final 0 leaves an existing value alone.
    if (fourWideVectors()) setenv("DRAW_USE_LLVM", "0", 0);
}

}  // namespace platform::render
