#pragma once

#include "ecs/Filter.h"
#include "ecs/System.h"
#include "game/level/flag/CanvasComp.h"
#include "game/level/flag/FakeFlagComp.h"
#include "game/level/movement/SplineWalkerComp.h"
#include "game/level/shared/LevelSettings.h"
#include "game/level/shared/LevelState.h"

namespace BroltGame::Systems {

/// Moves the flag's trail and lays its waving mesh along it, after all that can change the flag in a frame.
class FlagMeshSystem final : public System {
public:
    /// Between two rows of the mesh, about.
    static constexpr float FlagMeshZStepLenght = 0.5f;
    static constexpr int SamplerBufferSize = 1024;

    void Awake() override;
    void Update() override;

    static void GetSize(float width, float length, int& sizeX, int& sizeZ);
    static int GetIdx(int x, int z, int sizeX) { return z * sizeX + x; }
    /// Two for each cell of a grid of vertices.
    static std::vector<int> GridTriangles(int sizeX, int sizeZ);
    static void ResizeFlag(FakeFlagComp& flag, int sizeX, int sizeZ);
    static void UpdateVertices(FakeFlagComp& flag, const WaveEffectParamComp& wave);

private:
    void Fields(Injector& fill) override {
        fill(flagPhysicsFilter, flagFilter, flagWithCanvasFilter, levelState, levelSettings);
    }
    void MoveTrail(FakeFlagComp& flag) const;
    void BuildMesh(FakeFlagComp& flag, const WaveEffectParamComp& wave) const;

    Filter<FakeFlagComp, FlagPhysicsComp>* flagPhysicsFilter = nullptr;
    Filter<FakeFlagComp, WaveEffectParamComp, SplineWalkerComp>* flagFilter = nullptr;
    Filter<FakeFlagComp, CanvasComp>* flagWithCanvasFilter = nullptr;
    LevelState* levelState = nullptr;
    LevelSettings* levelSettings = nullptr;
};

}  // namespace BroltGame::Systems
