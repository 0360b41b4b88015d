/*
 * Keeps a shader's source and compiles it into programs on demand, one for each mix of features
 * the text can use. Read works out those features, and GetProgram masks its request with them.
 */
#include "engine/render/Shader.h"

#include <map>
#include <stdexcept>

#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/render/internal/Program.h"

namespace Engine {

PropertyId::PropertyId(std::string_view name) {
    static std::map<std::string, int, std::less<>> numbers;
    auto known = numbers.find(name);
    // The number is the map's size before the insertion: the first name gets 0, the next 1.
    if (known == numbers.end()) known = numbers.emplace(name, static_cast<int>(numbers.size())).first;
    number = known->second;
}

Shader::Shader() = default;

Shader::~Shader() = default;

std::shared_ptr<Shader> Shader::Find(std::string_view stem) {
    return Resources::Load<Shader>("shaders/" + std::string(stem) + ".glsl");
}

void Shader::Read(std::string_view text) {
    source = text;
    const auto mentions = [&](std::string_view word) { return text.find(word) != std::string_view::npos; };
    usedFeatures = Skinned;
    if (mentions("TEXTURED")) usedFeatures |= Textured;
    if (mentions("SHADOWED")) usedFeatures |= Shadowed;
    drawsIntoTextures = mentions("TargetToClip");
}

Program* Shader::GetProgram(unsigned features) const {
    if (broken) return nullptr;
    // Without TEXTURED in the text, a request for Textured and Skinned, 5, becomes 4 and shares
    // that program.
    std::unique_ptr<Program>& program = programs[features & usedFeatures];
    try {
        if (!program || !program->IsAlive()) program = std::make_unique<Program>(source, features & usedFeatures);
    } catch (const std::runtime_error& error) {
        broken = true;
        Log::Error(name + ": " + error.what());
        return nullptr;
    }
    return program.get();
}

}  // namespace Engine
