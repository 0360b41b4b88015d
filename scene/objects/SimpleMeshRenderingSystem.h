#pragma once

#include <memory>

#include "ecs/Filter.h"
#include "ecs/System.h"
#include "engine/math/Matrix.h"
#include "scene/Namespaces.h"

namespace Engine {
class Material;
class Mesh;
}  // namespace Engine

namespace Brolt::BroltEcsSceneIntegration {

namespace Components {

/// A mesh that is drawn without a scene object.
struct SimpleMeshRendererComp {
    Vector3 pos;
    Vector3 scale;
    Quaternion rot;
    /// Set this after changing the pose: only then is the matrix made again.
    bool changed = false;
    int layer = 0;
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> material;
    Matrix4x4 matrix4X4;
};

}  // namespace Components

namespace Systems {

/// Draws nothing while the space key is held, to show what its meshes cost.
class SimpleMeshRenderingSystem final : public System {
public:
    void Update() override;

private:
    void Fields(Injector& fill) override { fill(meshFilter); }

    Filter<SimpleMeshRendererComp>* meshFilter = nullptr;
};

}  // namespace Systems

}  // namespace Brolt::BroltEcsSceneIntegration
