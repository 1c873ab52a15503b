/*
 * Builds a GL program from a shader's source, which is set between a common head and tail and
 * linked with the common vertex program. The uniforms' locations are looked up once, after
 * linking, and `use` fills them in before a batch is drawn.
 */
#include "runtime/gl/GlProgram.h"

namespace vavar {
namespace {

constexpr std::string_view VERTEX_SOURCE = R"(
attribute vec2 aPosition;
attribute vec2 aUv;
attribute vec4 aColor;
uniform vec4 uProjection;
varying vec2 vUv;
varying vec4 vColor;
void main() {
    gl_Position = vec4(aPosition * uProjection.xy + uProjection.zw, 0.0, 1.0);
    vUv = aUv;
    vColor = aColor;
})";

// Medium precision cannot address every pixel of a large atlas.
constexpr std::string_view FRAGMENT_HEAD = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
precision highp sampler2D;
#else
precision mediump float;
#endif
uniform sampler2D uTexture;
uniform sampler2D uSecondTexture;
uniform vec4 uConstants[5];
varying vec2 vUv;
varying vec4 vColor;
)";

// Each shader's source must define `shade`; its result is multiplied by the vertex colour, which
// can so tint or fade it.
constexpr std::string_view FRAGMENT_TAIL = R"(
void main() {
    gl_FragColor = shade(vUv) * vColor;
})";

using InfoLog = std::array<char, 512>;

void attach(GLuint program, GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // It stays for as long as it is attached.
    glDeleteShader(shader);

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        InfoLog log{};
        glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
        // Also frees the shaders attached to it, which are already marked for deletion.
        glDeleteProgram(program);
        throw Error(fmt::format("A shader does not compile: {}", log.data()));
    }
}

GLuint link(const Shader& shader) {
    const GLuint program = glCreateProgram();
    attach(program, GL_VERTEX_SHADER, std::string(VERTEX_SOURCE));
    attach(program, GL_FRAGMENT_SHADER, fmt::format("{}{}{}", FRAGMENT_HEAD, shader.source, FRAGMENT_TAIL));
    // Locations take effect at linking, so they are bound before it. They must be the same in
    // every program, because GlDevice enables these attributes just once.
    glBindAttribLocation(program, GlProgram::POSITION, "aPosition");
    glBindAttribLocation(program, GlProgram::UV, "aUv");
    glBindAttribLocation(program, GlProgram::COLOR, "aColor");
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        InfoLog log{};
        glGetProgramInfoLog(program, log.size(), nullptr, log.data());
        glDeleteProgram(program);
        throw Error(fmt::format("A shader does not link: {}", log.data()));
    }
    return program;
}

} // namespace

GlProgram::GlProgram(const Shader& shader)
    : _id(link(shader)),
      _projection(glGetUniformLocation(_id, "uProjection")),
      _constants(glGetUniformLocation(_id, "uConstants")) {
    // glUniform1i sets the current program's uniform, so the program must be in use first.
    // uTexture needs no such call: uniforms start at 0, which is the unit of the first page. A
    // shader that does not read uSecondTexture has location -1, which GL ignores.
    glUseProgram(_id);
    glUniform1i(glGetUniformLocation(_id, "uSecondTexture"), 1);
}

void GlProgram::use(const std::array<float, 4>& projection, const ShaderConstants& constants) const {
    glUseProgram(_id);
    glUniform4fv(_projection, 1, projection.data());
    // Negative if the shader does not read the constants; converting them would be wasted.
    if (_constants >= 0) {
        std::array<float, 4 * std::tuple_size_v<ShaderConstants>> numbers{};
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            // Lays the groups of four end to end: number 6 is constants[1][2].
            numbers[i] = static_cast<float>(constants[i / 4][i % 4]);
        }
        glUniform4fv(_constants, static_cast<GLsizei>(constants.size()), numbers.data());
    }
}

} // namespace vavar
