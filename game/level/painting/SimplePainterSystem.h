/*
 * Holds the renderers that belong to a painting station and declares the system that tints them.
 * The colour is not kept here but read from the painter, so the two cannot disagree at the start.
 */
#pragma once

#include <vector>

#include "ecs/Filter.h"
#include "ecs/System.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/level/painting/PainterComp.h"

namespace BroltGame::SerializedComponents {

/// The parts of a station that show its colour.
struct SimplePainterComp {
    // Two lists, since the kinds of renderer differ in type; Tint takes both through their common
    // base.
    std::vector<Ref<MeshRenderer>> meshRenderers;
    std::vector<Ref<SkinnedMeshRenderer>> skinnedMeshRenderers;

    void Fields(FieldVisitor& field) {
        field("meshRenderers", meshRenderers);
        field("skinnedMeshRenderers", skinnedMeshRenderers);
    }
};

class SimplePainterSerialized final : public SerializedValue<SimplePainterComp> {};

}  // namespace BroltGame::SerializedComponents

namespace BroltGame::Systems {

class SimplePainterSystem final : public System {
public:
    void Awake() override;

    /// Colours this renderer alone.
    static void Tint(Renderer& renderer, Color color);

private:
    void Fields(Injector& fill) override { fill(simplePainterFilter); }

    // An entity needs both components to be tinted; parts without a painter keep their authored
    // colour.
    Filter<SimplePainterComp, PainterComp>* simplePainterFilter = nullptr;
};

}  // namespace BroltGame::Systems
