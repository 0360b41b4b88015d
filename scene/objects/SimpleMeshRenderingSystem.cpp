/*
 * Submits one mesh draw per matching entity on each update, using a matrix cached in the
 * component.
 */
#include "scene/objects/SimpleMeshRenderingSystem.h"

#include <utility>

#include "engine/input/Input.h"
#include "engine/render/Graphics.h"

namespace Brolt::BroltEcsSceneIntegration::Systems {

void SimpleMeshRenderingSystem::Update() {
    if (Input::KeyHeld(Key::Space)) return;

    for (int i : *meshFilter) {
        SimpleMeshRendererComp& comp = meshFilter->Get1(i);
        // Reads and clears the flag in one step, so later updates reuse the matrix.
        if (std::exchange(comp.changed, false)) comp.matrix4X4 = TRS(comp.pos, comp.rot, comp.scale);
        Graphics::DrawMesh(comp.mesh, comp.matrix4X4, comp.material, comp.layer);
    }
}

}  // namespace Brolt::BroltEcsSceneIntegration::Systems
