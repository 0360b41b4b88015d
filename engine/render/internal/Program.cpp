/*
 * Compiles one GLSL source into a linked program and sends values to it. The constructor builds
 * both stages from the same text, links them and then sorts the active uniforms by type into
 * `values` and `samplers`, which a pass walks to fill them. View and model matrices have setters
 * of their own. Failures to compile or link end in an exception, so a constructed program is a
 * linked one.
 */
#include "engine/render/internal/Program.h"

#include <fmt/core.h>

#include <array>
#include <stdexcept>

#include "engine/render/Mesh.h"
#include "engine/render/internal/ShaderPrelude.h"

namespace Engine {
namespace {

// Bones and instances share one array in the shader, so the largest skeleton must fit into it.
static_assert(Mesh::MaxBones <= Program::MaxModels);

using Message = std::array<char, 1024>;

// The version has to be the first line, and the defines must precede the prelude, which tests
// them. The map's size gets a ".0" because GLSL ES does not turn integers into floats by itself:
// 1024 becomes 1024.0.
std::string StageText(std::string_view stage, std::string_view source, unsigned features) {
    std::string text = fmt::format("#version 300 es\n#define {}\n#define MAX_MODELS {}\n#define SHADOW_MAP_SIZE {}.0\n",
                                   stage, Program::MaxModels, Program::ShadowMapSize);
    if (features & Shader::Textured) text += "#define TEXTURED\n";
    if (features & Shader::Shadowed) text += "#define SHADOWED\n";
    if (features & Shader::Skinned) text += "#define SKINNED\n";
    return text.append(Glsl::Prelude).append(source);
}

}  // namespace

// Skips the call when the device already holds the value. This works as long as nothing else
// writes to the uniform, since `current` would then no longer match it.
void Program::Value::Set(Vector4 value) {
    if (value == current) return;
    current = value;
    switch (type) {
        case GL_FLOAT: glUniform1f(location, value.x); break;
        case GL_FLOAT_VEC2: glUniform2f(location, value.x, value.y); break;
        case GL_FLOAT_VEC3: glUniform3f(location, value.x, value.y, value.z); break;
        default: glUniform4f(location, value.x, value.y, value.z, value.w);
    }
}

Program::Program(std::string_view source, unsigned features) {
    Attach(GL_VERTEX_SHADER, StageText("VERTEX", source, features));
    Attach(GL_FRAGMENT_SHADER, StageText("FRAGMENT", source, features));
    glLinkProgram(program.Name());

    GLint linked = GL_FALSE;
    glGetProgramiv(program.Name(), GL_LINK_STATUS, &linked);
    if (!linked) {
        Message message{};
        glGetProgramInfoLog(program.Name(), message.size(), nullptr, message.data());
        throw std::runtime_error(message.data());
    }
    ListUniforms();
}

void Program::Attach(GLenum stage, const std::string& text) const {
    const GLuint shader = glCreateShader(stage);
    const char* characters = text.c_str();
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    glAttachShader(program.Name(), shader);
    glDeleteShader(shader);  // it goes with the program

    GLint compiled = GL_FALSE;
    // The shader can still be asked here, because deletion waits for as long as it is attached.
    // For the same reason the throw below needs no cleanup of its own.
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return;
    Message message{};
    glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
    throw std::runtime_error(message.data());
}

void Program::ListUniforms() {
    // `glUniform1i` below writes to the program in use. Sampler units are given out here once and
    // do not change afterwards.
    Use();
    viewProjectionLocation = glGetUniformLocation(program.Name(), "_ViewProjection");
    worldToShadowLocation = glGetUniformLocation(program.Name(), "_WorldToShadow");
    modelsLocation = glGetUniformLocation(program.Name(), "_Models");

    GLint count = 0;
    glGetProgramiv(program.Name(), GL_ACTIVE_UNIFORMS, &count);
    for (int i = 0; i < count; ++i) {
        Message name{};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program.Name(), i, name.size(), nullptr, &size, &type, name.data());
        const GLint location = glGetUniformLocation(program.Name(), name.data());

        if (type == GL_SAMPLER_2D_SHADOW) {
            glUniform1i(location, ShadowUnit);
        } else if (type == GL_SAMPLER_2D) {
            // The size before the insertion numbers the units: the first texture gets unit 1, the
            // second unit 2, and so on after the shadow map's 0.
            samplers.push_back({name.data(), ShadowUnit + 1 + static_cast<int>(samplers.size())});
            glUniform1i(location, samplers.back().unit);
        } else if (type == GL_FLOAT || type == GL_FLOAT_VEC2 || type == GL_FLOAT_VEC3 || type == GL_FLOAT_VEC4) {
            // Matrices match none of these branches and so get no entry; `SetView` and `SetModels`
            // serve them.
            values.push_back({name.data(), location, type, {}});
        }
    }
}

// A shader that does not use one of these matrices has location -1 for it, and OpenGL silently
// ignores a write there.
void Program::SetView(const Matrix4x4& viewProjection, const Matrix4x4& worldToShadow) const {
    glUniformMatrix4fv(viewProjectionLocation, 1, GL_FALSE, &viewProjection[0][0]);
    glUniformMatrix4fv(worldToShadowLocation, 1, GL_FALSE, &worldToShadow[0][0]);
}

void Program::SetModels(std::span<const Matrix4x4> models) const {
    // `Pass::Run` keeps its batches within the limit, so too many matrices can only be bones. The
    // check also guards the fixed array below.
    if (models.size() > MaxModels) throw std::length_error("a mesh has too many bones");

    constexpr int Rows = 3;
    constexpr int Columns = 4;
    // The last row of an affine matrix is always 0, 0, 0, 1 and is left out, which makes 12 floats
    // of 16. Each remaining row becomes a column of the shader's `mat3x4`, with the translation as
    // its fourth number: `model[3][0]` lands at index 3.
    std::array<float, std::size_t{MaxModels} * Rows * Columns> transposed;
    auto next = transposed.begin();
    for (const Matrix4x4& model : models) {
        for (int row = 0; row < Rows; ++row) {
            for (int column = 0; column < Columns; ++column) *next++ = model[column][row];
        }
    }
    // The rows are already turned, hence no transposing by OpenGL. The count keeps it from reading
    // the part of the array that was not filled.
    glUniformMatrix3x4fv(modelsLocation, static_cast<GLsizei>(models.size()), GL_FALSE, transposed.data());
}

}  // namespace Engine
