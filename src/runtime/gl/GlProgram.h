#pragma once

#include "runtime/display/GraphicsDevice.h"

#include <GLES2/gl2.h>

namespace vavar {

/// A shader, compiled together with the one vertex program that all drawing shares. It lasts as
/// long as its context.
class GlProgram {
public:
    enum Attribute : GLuint { POSITION, UV, COLOR };

    /// Throws the compiler's message if the shader is faulty.
    explicit GlProgram(const Shader& shader);

    /// The projection scales pixels by its first two numbers and moves them by the other two.
    void use(const std::array<float, 4>& projection, const ShaderConstants& constants) const;

private:
    GLuint _id;
    GLint _projection;
    GLint _constants;
};

} // namespace vavar
