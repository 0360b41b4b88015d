#pragma once

#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Shader.h"

namespace Engine {

class Texture;

/// Values for a shader's uniforms. On a renderer they stand in front of its material's, without a copy of the material.
class MaterialPropertyBlock {
public:
    struct Property {
        PropertyId id;
        Vector4 value;
        std::shared_ptr<Texture> texture;
    };

    void SetFloat(PropertyId id, float value) { SetVector(id, Vector4{value, 0, 0, 0}); }
    void SetVector(PropertyId id, Vector2 value) { SetVector(id, Vector4{value, 0, 0}); }
    void SetVector(PropertyId id, Vector3 value) { SetVector(id, Vector4{value, 0}); }
    void SetVector(PropertyId id, Vector4 value);
    void SetColor(PropertyId id, Color value) { SetVector(id, Vector4{value.r, value.g, value.b, value.a}); }
    /// Null is drawn as white.
    void SetTexture(PropertyId id, std::shared_ptr<Texture> texture);

    // What was never set is zero or null.
    float GetFloat(PropertyId id) const { return GetVector(id).x; }
    Vector4 GetVector(PropertyId id) const;
    Color GetColor(PropertyId id) const;
    std::shared_ptr<Texture> GetTexture(PropertyId id) const;

    const Property* Find(PropertyId id) const;
    bool IsEmpty() const { return properties.empty(); }

private:
    Property& FindOrAdd(PropertyId id);

    std::vector<Property> properties;
};

}  // namespace Engine
