/*
 * Keeps a material's colours, textures and numbers as named properties in its
 * `MaterialPropertyBlock` base, with the main colour, texture and scale as shorthands for fixed
 * names. Both constructors enter the material in a shared list and the destructor takes it out, so
 * `All` holds just the living ones. The list has no lock.
 */
#include "engine/render/Material.h"

#include "engine/core/FieldVisitor.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {

// Made on first use, so that a material in another file's statics can register before this file's
// statics are set up.
std::vector<const Material*>& Existing() {
    // Never destroyed: materials in other statics may still end at exit.
    static auto& materials = *new std::vector<const Material*>;
    return materials;
}

// Starts out empty: the visitor is not shown the present properties, and what it does not name
// stays as it is.
template <class T>
Named<T> Mapping(FieldVisitor& field, std::string_view name) {
    Named<T> values;
    field(name, values);
    return values;
}

}  // namespace

Material::Material(std::shared_ptr<Shader> shader) : shader(std::move(shader)) {
    // A property that was never set reads as zero, which would mean transparent black and a
    // texture scale of 0.
    SetMainColor(Colors::White);
    SetColor("_BaseColor", Colors::White);
    SetMainTextureScale({1, 1});
    Existing().push_back(this);
}

// Members are listed by hand, so a new field must be added here or copies get its default. Shader
// and textures are shared with the original.
Material::Material(const Material& other)
    : Asset(other),
      MaterialPropertyBlock(other),
      blend(other.blend),
      twoSided(other.twoSided),
      depthTest(other.depthTest),
      receiveShadows(other.receiveShadows),
      shader(other.shader) {
    Existing().push_back(this);
}

Material::~Material() { std::erase(Existing(), this); }

void Material::Fields(FieldVisitor& field) {
    field("shader", shader);
    field("blend", blend);
    field("twoSided", twoSided);
    field("receiveShadows", receiveShadows);

    // These live in the property block, so they pass through locals that start with the current
    // values.
    Color color = MainColor();
    std::shared_ptr<Texture> texture = MainTexture();
    field("color", color);
    field("texture", texture);
    SetMainColor(color);
    SetMainTexture(texture);

    // Runs after `color` and `texture`, so a "_Color" under `colors` wins over `color`.
    for (const auto& [key, value] : Mapping<float>(field, "floats")) SetFloat(key.c_str(), value);
    for (const auto& [key, value] : Mapping<Vector4>(field, "vectors")) SetVector(key.c_str(), value);
    for (const auto& [key, value] : Mapping<Color>(field, "colors")) SetColor(key.c_str(), value);
    for (const auto& [key, value] : Mapping<std::shared_ptr<Texture>>(field, "textures"))
        SetTexture(key.c_str(), value);
}

const Shader& Material::GetShader() const {
    // The default is looked up on first use and then kept, so `Fields` visits it from then on.
    if (!shader) shader = Shader::Find("lit");
    return *shader;
}

Color Material::MainColor() const { return GetColor("_Color"); }

void Material::SetMainColor(Color color) { SetColor("_Color", color); }

std::shared_ptr<Texture> Material::MainTexture() const { return GetTexture("_MainTex"); }

void Material::SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture("_MainTex", std::move(texture)); }

Vector2 Material::MainTextureScale() const { return Vector2{GetVector("_MainTexScale")}; }

void Material::SetMainTextureScale(Vector2 scale) { SetVector("_MainTexScale", scale); }

const std::vector<const Material*>& Material::All() { return Existing(); }

}  // namespace Engine
