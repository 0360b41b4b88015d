#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Matrix.h"
#include "engine/render/Shader.h"
#include "engine/render/internal/GlObject.h"

namespace Engine {

/// A compiled shader with its uniforms. The setters need it to be in use.
class Program {
public:
    /// How many instances one call draws, or how many bones.
    static constexpr int MaxModels = 32;
    static constexpr int ShadowMapSize = 1024;
    /// The shadow map has a texture unit of its own; a program's textures take those after it.
    static constexpr int ShadowUnit = 0;

    /// A number or vector that materials set, with the value that the device holds.
    struct Value {
        PropertyId id;
        GLint location;
        GLenum type;
        Vector4 current;

        void Set(Vector4 value);
    };

    struct Sampler {
        PropertyId id;
        int unit;
    };

    /// Throws `std::runtime_error` with the compiler's message.
    Program(std::string_view source, unsigned features);

    bool IsAlive() const { return program.IsAlive(); }
    void Use() const { glUseProgram(program.Name()); }
    void SetView(const Matrix4x4& viewProjection, const Matrix4x4& worldToShadow) const;
    void SetModels(std::span<const Matrix4x4> models) const;

    std::vector<Value> values;
    std::vector<Sampler> samplers;

private:
    void Attach(GLenum stage, const std::string& text) const;
    void ListUniforms();

    GlObject program{GlObject::Kind::Program};
    GLint viewProjectionLocation = -1;
    GLint worldToShadowLocation = -1;
    GLint modelsLocation = -1;
};

}  // namespace Engine
