#pragma once

#include <memory>
#include <vector>

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"

namespace Engine {

/// Draws a mesh with a material for each sub-mesh; the last material serves the sub-meshes beyond it.
class Renderer : public Drawable {
public:
    /// Authored: the public fields, and `material` or `materials`.
    void Fields(FieldVisitor& field) override;
    void CollectDraws(const Camera& camera, DrawList& draws) override;

    /// The first material, which other renderers may use too.
    std::shared_ptr<Material> SharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);
    const std::vector<std::shared_ptr<Material>>& SharedMaterials() const { return materials; }

    /// A material for this renderer alone: the first call puts a copy in the shared one's place.
    const std::shared_ptr<Material>& OwnMaterial(int index = 0);

    void SetPropertyBlock(const MaterialPropertyBlock& block) { properties = block; }
    const MaterialPropertyBlock& PropertyBlock() const { return properties; }

    /// In the world.
    virtual Bounds GetBounds() const = 0;

    bool castShadows = true;
    int sortingOrder = 0;
    /// Not drawn when its object is farther than this from the camera; 0 for no limit. Small things should have one.
    float drawDistance = 0;

protected:
    /// Sets the mesh, and whatever else differs from a plain mesh at the object's pose. No mesh draws nothing.
    virtual void Describe(Draw& draw) = 0;

private:
    std::vector<std::shared_ptr<Material>> materials;
    std::vector<bool> owned;
    MaterialPropertyBlock properties;
};

}  // namespace Engine
