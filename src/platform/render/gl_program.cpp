/*
 * Builds a GL program from two shader sources plus a list of switches, and looks up its uniforms.
 * build() inserts the defines, compiles both stages and links them, writing GL's message to the
 * log when a step fails. The id is stored only after a successful link, so uniform() needs a
 * successful build() first; what it finds, even a missing name, stays cached.
 */
#include "platform/render/gl_program.h"

#include <vector>

#include "platform/base/log.h"

namespace platform::render {
namespace {

std::string infoLog(GLuint object, bool program) {
    GLint length = 0;
    program ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length)
            : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // At least one zero byte, so the string below ends even when GL has no message.
    std::vector<char> text(static_cast<std::size_t>(std::max(length, 1)));
    program ? glGetProgramInfoLog(object, length, nullptr, text.data())
            : glGetShaderInfoLog(object, length, nullptr, text.data());
    std::string s(text.data());
    while (!s.empty() && (s.back() == '\n' || s.back() == ' ')) s.pop_back();
    for (char& c : s)
        if (c == '\n') c = ' ';  // one log line
    return s;
}

// GLSL ES wants #version on the first line, so the defines go right after it; "X" becomes "#define
// X 1".
std::string withDefines(std::string_view source, const std::vector<std::string>& defines) {
    const std::size_t line = source.find('\n') + 1;  // after "#version 300 es"
    std::string text(source.substr(0, line));
    for (const auto& d : defines) text += "#define " + d + " 1\n";
    text += source.substr(line);
    return text;
}

GLuint compile(GLenum stage, const std::string& source, const std::string& name) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.data();
    const auto length = static_cast<GLint>(source.size());
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        Log::write("render", "shader \"" + name + "\" (" +
                                 (stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                                 ") does not compile: " + infoLog(shader, false));
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

GlProgram::~GlProgram() {
    if (id_) glDeleteProgram(id_);
}

bool GlProgram::build(const std::string& name, std::string_view vertexSource,
                      std::string_view fragmentSource, const std::vector<std::string>& defines) {
    name_ = name;
    const GLuint vs = compile(GL_VERTEX_SHADER, withDefines(vertexSource, defines), name);
    const GLuint fs = compile(GL_FRAGMENT_SHADER, withDefines(fragmentSource, defines), name);
    // Checked after both stages were tried, so one run logs the errors of both. A shader that did
    // compile is released here.
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return false;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // GL only marks an attached shader for deletion; it goes when the program does.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        Log::write("render", "shader \"" + name + "\" does not link: " + infoLog(program, true));
        glDeleteProgram(program);
        return false;
    }
    id_ = program;
    return true;
}

// A name the program does not use gives -1, which the glUniform calls silently ignore, so callers
// need not check.
GLint GlProgram::uniform(const char* name) {
    const auto it = uniforms_.find(name);
    if (it != uniforms_.end()) return it->second;
    const GLint location = id_ ? glGetUniformLocation(id_, name) : -1;
    uniforms_.emplace(name, location);
    return location;
}

}  // namespace platform::render
