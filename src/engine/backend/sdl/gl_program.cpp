// Shader compilation and linking with readable failures.
#include "engine/backend/sdl/gl_program.h"

#include <glm/gtc/type_ptr.hpp>
#include <stdexcept>
#include <utility>

namespace engine::sdl {

namespace {
// Builds a GL program from two shader sources and caches its uniform locations by name. The
// constructor compiles both stages, fixes the attribute locations, links, and throws with the
// driver's log if a step fails. After that uniform() answers the set() calls from uniforms_,
// asking GL once per name. A set() writes to whichever program is in use, so use() has to come
// first.
GLuint compile(const std::string& name, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        // The log is cut to 2047 characters and stays a terminated, empty string if the driver
        // writes nothing.
        char log[2048] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        glDeleteShader(shader);
        throw std::runtime_error("Shader " + name + (kind == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") +
                                 " does not compile: " + log);
    }
    return shader;
}
}  // namespace

GlProgram::GlProgram(const std::string& name, const char* vertexSource, const char* fragmentSource) {
    const GLuint vs = compile(name, GL_VERTEX_SHADER, vertexSource);
    const GLuint fs = compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    id_ = glCreateProgram();
    glAttachShader(id_, vs);
    glAttachShader(id_, fs);
    // Locations take effect at the link, so these calls must precede glLinkProgram. Names that a
    // shader does not declare are ignored, which lets every program share the one list.
    glBindAttribLocation(id_, attribute::kPosition, "aPosition");
    glBindAttribLocation(id_, attribute::kNormal, "aNormal");
    glBindAttribLocation(id_, attribute::kUv, "aUv");
    glBindAttribLocation(id_, attribute::kUv2, "aUv2");
    glBindAttribLocation(id_, attribute::kColor, "aColor");
    // One location per matrix column: iModel0 to iModel3 take 5 to 8, and iNormal0 to iNormal2
    // take 9 to 11.
    for (GLuint c = 0; c < 4; ++c)
        glBindAttribLocation(id_, attribute::kInstanceModel + c, ("iModel" + std::to_string(c)).c_str());
    for (GLuint c = 0; c < 3; ++c)
        glBindAttribLocation(id_, attribute::kInstanceNormal + c, ("iNormal" + std::to_string(c)).c_str());
    glBindAttribLocation(id_, attribute::kInstanceColor, "iColor");
    glBindAttribLocation(id_, attribute::kInstanceEmission, "iEmission");
    glBindAttribLocation(id_, attribute::kInstanceLights, "iLights");
    glLinkProgram(id_);
    // Attached shaders are only marked here; GL frees them once the program is deleted.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(id_, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(id_, sizeof log, nullptr, log);
        // The destructor does not run for an object whose constructor throws, so the program is
        // deleted by hand.
        glDeleteProgram(id_);
        id_ = 0;
        throw std::runtime_error("Shader " + name + " does not link: " + log);
    }
}

GlProgram::~GlProgram() {
    if (id_) glDeleteProgram(id_);
}

GlProgram::GlProgram(GlProgram&& other) noexcept
    : id_(std::exchange(other.id_, 0)), uniforms_(std::move(other.uniforms_)) {}

GlProgram& GlProgram::operator=(GlProgram&& other) noexcept {
    // Without this test a self-move would delete the program and keep its dead id.
    if (this != &other) {
        if (id_) glDeleteProgram(id_);
        id_ = std::exchange(other.id_, 0);
        uniforms_ = std::move(other.uniforms_);
    }
    return *this;
}

GLint GlProgram::uniform(const char* name) {
    auto it = uniforms_.find(std::string_view(name));
    if (it != uniforms_.end()) return it->second;
    // A name the program lacks gives -1, which is cached too; GL silently ignores writes to that
    // location.
    const GLint loc = glGetUniformLocation(id_, name);
    uniforms_.emplace(name, loc);
    return loc;
}

void GlProgram::set(const char* name, const Mat4& m) {
    glUniformMatrix4fv(uniform(name), 1, GL_FALSE, glm::value_ptr(m));
}

}  // namespace engine::sdl
