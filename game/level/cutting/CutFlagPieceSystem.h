#pragma once

#include <memory>

#include "ecs/Filter.h"
#include "ecs/System.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "framework/Timer.h"
#include "game/shell/Namespaces.h"
#include "scene/binding/SerializedComponent.h"
#include "scene/binding/TransformComp.h"

namespace BroltGame::Components {

struct CutFlagPieceComp : IComponentCustomReset<CutFlagPieceComp> {
    Ref<MeshFilter> meshFilter;
    Ref<MeshRenderer> meshRenderer;
    /// The piece's own copy of the canvas from before the cut.
    std::shared_ptr<RenderTexture> renderTexture;
    Timer lifeTimeTimer;

    void Fields(FieldVisitor& field);
    static void CustomReset(CutFlagPieceComp& comp);
};

}  // namespace BroltGame::Components

namespace BroltGame::SerializedComponents {

class FlagPieceSerialized final : public SerializedValue<CutFlagPieceComp> {};

}  // namespace BroltGame::SerializedComponents

namespace BroltGame::Systems {

/// Lets the pieces cut off the flag sink away.
class CutFlagPieceSystem final : public System {
public:
    void Update() override;

private:
    void Fields(Injector& fill) override { fill(flagPieceFilter); }

    Filter<CutFlagPieceComp, TransformComp>* flagPieceFilter = nullptr;
};

}  // namespace BroltGame::Systems
