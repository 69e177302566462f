#pragma once
// Mesa's software renderer (llvmpipe) compiles vertex shaders into code that, where it works in
// 4-wide vectors (a CPU without AVX), writes past its vertex buffers for some of our meshes and
// shaders: the lagoon and cyber maps died of heap corruption at Low and High. Its interpreted
// vertex path has no such fault and costs only where vertices are shaded on the CPU (GPU drivers
// never use it). Called before the first OpenGL context is made: where vectors are 4-wide (no AVX,
// or LP_NATIVE_VECTOR_WIDTH asking for 128 bits), vertices are shaded by the interpreter
// (DRAW_USE_LLVM=0), unless the environment already chose.
namespace platform::render {

void avoidFourWideVertexFault();

}  // namespace platform::render
