#pragma once

#include "ecs/Filter.h"
#include "ecs/System.h"
#include "game/level/cutting/CutFlagPieceSystem.h"
#include "game/level/cutting/CutterComp.h"
#include "game/level/flag/FlagResizer.h"
#include "game/level/movement/SplineWalkerComp.h"
#include "game/level/track/SplinePositionComp.h"
#include "scene/binding/TransformComp.h"

namespace BroltGame::Systems {

/// Sent at each cut, with the flag as it was before.
struct ShowCutRestoreRewardedEvent {
    std::shared_ptr<RenderTexture> oldTexture;
    float oldLength = 0;
};

/// Cuts the flag where a blade touches it, and drops what lies behind.
class CutSystem final : public System {
public:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Fields(Injector& fill) override { fill(cutterFilter, flagFilter, templateReferences); }
    Vector3 BladePosition(int row) const;
    void CutAt(float distance);
    /// It has no picture yet.
    CutFlagPieceComp& DropPiece(const FakeFlagComp& flag, float distance);

    Filter<CutterComp, TransformComp, SplinePositionComp>* cutterFilter = nullptr;
    Filter<FakeFlagComp, SplineWalkerComp, CanvasComp>* flagFilter = nullptr;
    TemplateReferences* templateReferences = nullptr;
    FlagResizer resizer;
    std::shared_ptr<RenderTexture> flagTextureBeforeCut;
    float flagLengthBeforeCut = 0;
};

class CutSaveSystem final : public System {};

}  // namespace BroltGame::Systems
