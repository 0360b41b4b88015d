/*
 * Gives the renderers listed for a station the colour of the painter on the same entity, once,
 * when the system awakes. A later change of that colour shows only if Tint is called again.
 */
#include "game/level/painting/SimplePainterSystem.h"

#include "engine/render/Material.h"

namespace BroltGame::Systems {

void SimplePainterSystem::Awake() {
    for (int i : *simplePainterFilter) {
        const SimplePainterComp& parts = simplePainterFilter->Get1(i);
        const Color color = simplePainterFilter->Get2(i).color;
        for (const auto& renderer : parts.meshRenderers) Tint(*renderer, color);
        for (const auto& renderer : parts.skinnedMeshRenderers) Tint(*renderer, color);
    }
}

void SimplePainterSystem::Tint(Renderer& renderer, Color color) {
    // Static, so the id is made once and not for each renderer.
    static const PropertyId ColorParam("_Color");
    renderer.OwnMaterial()->SetColor(ColorParam, color);
}

}  // namespace BroltGame::Systems
