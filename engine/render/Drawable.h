#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/math/Geometry.h"
#include "engine/scene/Behaviour.h"

namespace Engine {

class Camera;
class Material;
class MaterialPropertyBlock;
class Mesh;
class Texture;

/// One sub-mesh to draw. What it points to must stay as it is until the frame has been drawn.
struct Draw {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    Matrix4x4 matrix{1};
    int subMesh = 0;

    /// In place of the material's main texture, or of a blit's `_Texture`.
    const Texture* texture = nullptr;
    const MaterialPropertyBlock* properties = nullptr;
    /// For each bone, from the mesh's space to the world's. `matrix` then only places the bounds.
    std::span<const Matrix4x4> bones;
    /// In the world; by default the mesh's, transformed.
    std::optional<Bounds> bounds;
    bool castShadows = false;

    /// Blended draws go by rising order, then from far to near, then as they were added.
    int sortingOrder = 0;
    /// The point whose depth counts; by default the centre of the bounds. The draws of one canvas share one.
    std::optional<Vector3> sortingPoint;
};

using DrawList = std::vector<Draw>;

/// A behaviour that is drawn while it is enabled. One that overrides `OnEnable` or `OnDisable` calls these too.
class Drawable : public Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;

    /// Adds draws in world space; asked for each camera that sees the object's layer. Culling comes afterwards.
    virtual void CollectDraws(const Camera& /*camera*/, DrawList& /*draws*/) {}

    /// Adds draws in screen pixels from the bottom left. They go over all cameras by sorting order, without depth or
    /// fog.
    virtual void CollectScreenDraws(DrawList& /*draws*/) {}

    /// The enabled ones, in the order in which they were enabled.
    static const std::vector<Drawable*>& All();
};

}  // namespace Engine
