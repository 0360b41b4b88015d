#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Asset.h"

namespace Engine {

class Program;

/// The number of a shader property. A name converts to it; keep the result where it is used every frame.
class PropertyId {
public:
    PropertyId(std::string_view name);
    PropertyId(const char* name) : PropertyId(std::string_view(name)) {}

    bool operator==(const PropertyId&) const = default;

private:
    int number;
};

/// A GLSL file with both stages; docs/rendering.md says what it may use.
class Shader final : public Asset {
public:
    /// What a drawing needs of the shader. Each mix is compiled on its first use.
    enum Feature : unsigned { Textured = 1, Shadowed = 2, Skinned = 4, FeatureMixes = 8 };

    Shader();
    ~Shader() override;

    /// Loads `shaders/<stem>.glsl`: "lit", "unlit" ...
    static std::shared_ptr<Shader> Find(std::string_view stem);

    void Read(std::string_view text) override;

    /// Whether it is made for `Graphics::Blit` and not for a camera.
    bool DrawsIntoTextures() const { return drawsIntoTextures; }

    /// For the renderer. Null when it does not compile; the compiler's message is logged once.
    Program* GetProgram(unsigned features) const;

private:
    std::string source;
    unsigned usedFeatures = 0;
    bool drawsIntoTextures = false;
    mutable std::array<std::unique_ptr<Program>, FeatureMixes> programs;
    mutable bool broken = false;
};

}  // namespace Engine
