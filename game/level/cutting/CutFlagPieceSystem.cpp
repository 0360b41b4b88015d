/*
 * Lets cut pieces of flag drift away and destroys them when their lifetime runs out; resetting a
 * piece's component releases its render texture.
 */
#include "game/level/cutting/CutFlagPieceSystem.h"

#include "ecs/DTime.h"
#include "engine/scene/Transform.h"

namespace BroltGame::Components {

void CutFlagPieceComp::Fields(FieldVisitor& field) {
    field.Required("meshFilter", meshFilter);
    field.Required("meshRenderer", meshRenderer);
}

void CutFlagPieceComp::CustomReset(CutFlagPieceComp& comp) {
    // A piece may have no texture, hence the check.
    if (comp.renderTexture) comp.renderTexture->Release();
}

}  // namespace BroltGame::Components

namespace BroltGame::Systems {

void CutFlagPieceSystem::Update() {
    constexpr Vector3 Drift{0, -2, -0.5f};  // units a second, along the piece's own axes

    for (int i : *flagPieceFilter) {
        const bool expired = flagPieceFilter->Get1(i).lifeTimeTimer.Update(DTime::deltaTime);
        flagPieceFilter->Get2(i).transform->Translate(Drift * DTime::deltaTime);
        // Destruction comes last because the move above still needs the piece's transform.
        if (expired) flagPieceFilter->GetEntity(i).Destroy();
    }
}

}  // namespace BroltGame::Systems
