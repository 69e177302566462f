#pragma once
// A linked shader program with its uniform locations looked up once by name.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/render/gl.h"

namespace platform::render {

class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // Compiles and links; on failure logs the compiler's message naming `name` and stays unusable.
    // `defines` ("TEXTURED", ...) are defined in both stages, after the version line.
    bool build(const std::string& name, std::string_view vertexSource,
               std::string_view fragmentSource, const std::vector<std::string>& defines = {});
    bool usable() const { return id_ != 0; }
    GLuint id() const { return id_; }
    const std::string& name() const { return name_; }
    void use() const { glUseProgram(id_); }
    // -1 for a uniform the program does not have (setting it is then a no-op).
    GLint uniform(const char* name);

private:
    GLuint id_ = 0;
    std::string name_;
    std::unordered_map<std::string, GLint> uniforms_;
};

}  // namespace platform::render
