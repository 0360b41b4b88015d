#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/render/MaterialPropertyBlock.h"

namespace Engine {

enum class BlendMode { Opaque, Alpha };

constexpr std::array<std::string_view, 2> EnumNames(BlendMode) { return {"opaque", "alpha"}; }

/// A shader with its values. Authored keys: `shader`, `blend`, `twoSided`, `receiveShadows`, `color`, `texture`; and
/// the mappings `floats`, `vectors`, `colors` and `textures`, by property name.
class Material final : public Asset, public MaterialPropertyBlock {
public:
    /// White and opaque. Null stands for the lit shader.
    explicit Material(std::shared_ptr<Shader> shader = nullptr);
    Material(const Material& other);
    Material& operator=(const Material&) = delete;
    ~Material() override;

    void Fields(FieldVisitor& field) override;

    std::shared_ptr<Material> Copy() const { return std::make_shared<Material>(*this); }
    const Shader& GetShader() const;

    /// "_Color".
    Color MainColor() const;
    void SetMainColor(Color color);
    /// "_MainTex".
    std::shared_ptr<Texture> MainTexture() const;
    void SetMainTexture(std::shared_ptr<Texture> texture);
    Vector2 MainTextureScale() const;
    void SetMainTextureScale(Vector2 scale);

    /// Every material that exists, for warming their shaders.
    static const std::vector<const Material*>& All();

    /// Blended materials write no depth, and are drawn after the opaque ones, from far to near.
    BlendMode blend = BlendMode::Opaque;
    bool twoSided = false;
    /// False draws over whatever is in front.
    bool depthTest = true;
    /// For floors. It makes each triangle half as costly again.
    bool receiveShadows = false;

private:
    mutable std::shared_ptr<Shader> shader;
};

}  // namespace Engine
