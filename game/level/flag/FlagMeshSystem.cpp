/*
 * Moves each flag's trail and then lays a waving grid of vertices along it. SampleTrail takes
 * evenly spaced points and right vectors from the trail, and UpdateVertices adds the wave and
 * spreads each row to the flag's width. Triangles and uvs are rebuilt only when the number of rows
 * changes; vertices and normals are renewed in every Update. The rows and meshEndPos stay on the
 * component, where CutSystem reads them to build a cut piece.
 */
#include "game/level/flag/FlagMeshSystem.h"

#include <numbers>

#include "ecs/DTime.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "framework/extensions/TransformExtensions.h"
#include "game/level/flag/FlagTrail.h"
#include "game/shell/creative/CreativeHelper.h"

namespace BroltGame::Systems {
namespace {

constexpr int Columns = 3;
/// The wave's phase grows by this from row to row, so the wave has a fixed length in the world.
constexpr float PhasePerRow = 0.01f;
/// Over the first 20 rows the flag comes free of the carriers' pole.
constexpr float LoosenPerPhase = 5;

// Runs from 0 at the first index to 1 at the last, so three columns give 0, 0.5 and 1. The count
// must be at least 2, or this divides by zero.
float Fraction(int index, int count) { return static_cast<float>(index) / static_cast<float>(count - 1); }

/// Fills `sampledPositions` and `sampledRights`. Each right vector comes from the one before, so the flag never twists.
void SampleTrail(FakeFlagComp& flag) {
    const float step = flag.length / static_cast<float>(flag.sizeZ - 1);
    PathWalker walker = PathMath::GetStartWalker(flag.pointPositions);
    Vector3 right = flag.startTransform->Right();

    // With the count back at 0, Add fills from the front again, so that an item's index is its
    // row.
    flag.sampledPositions.numberOfItems = 0;
    flag.sampledRights.numberOfItems = 0;
    for (int row = 0; row < flag.sizeZ; ++row) {
        // Stored before the walk, so after the loop it is the last row's point and not one step
        // beyond. CutSystem recovers the row spacing from it.
        flag.meshEndPos = walker;
        const Vector3 position = flag.sampledPositions.Add() = walker.currentPosition;
        PathMath::Walk(flag.pointPositions, walker, step);

        const Vector3 along = walker.currentPosition - position;
        // The double cross product leaves the part of right that is perpendicular to the trail.
        // With right (1,0,0) and along (1,0,1) it gives (1,0,-1), which is then normalized.
        right = flag.sampledRights.Add() = Normalized(Cross(along, Cross(right, along)));
    }
}

float WaveHeightAt(const WaveEffectParamComp& wave, float phase) {
    constexpr float MaxRise = 2;

    // Whole turns change nothing in a sine, so they are dropped to keep the angle small before it
    // becomes a float.
    const auto travelled = static_cast<float>(std::fmod(wave.waveSpeed * Time::Elapsed(), 2 * std::numbers::pi));
    const float swing = wave.waveHeight * std::sin(wave.waveNumber * Pi * phase - travelled);
    const float rise = std::min(wave.goToBackHeight * phase, MaxRise);
    // At row 0 the phase is 0, so swing and rise both vanish and the flag stays on the pole. At
    // row 10 the phase is 0.1 and half of the swing is let through.
    return wave.waveEffectMultiplier * (swing * Clamp01(LoosenPerPhase * phase) + rise);
}

}  // namespace

void FlagMeshSystem::Awake() {
    for (int i : *flagWithCanvasFilter) {
        FakeFlagComp& flag = flagWithCanvasFilter->Get1(i);
        for (auto* rows :
             {&flag.sampledPositions, &flag.sampledRights, &flag.waveLeftPosition, &flag.waveRightPosition}) {
            *rows = DynamicArray<Vector3>(SamplerBufferSize);
        }
        flag.meshRenderer->OwnMaterial()->SetMainTexture(flagWithCanvasFilter->Get2(i).renderTexture);
        // The vertices are world positions, and a parent's transform would move them a second
        // time.
        flag.meshRenderer->GetTransform().SetParent(nullptr);
        TransformExtensions::BrxReset(flag.meshRenderer->GetTransform());
        FlagTrail::ResizePositions(flag);
    }
}

void FlagMeshSystem::Update() {
    // All trails move first, because the meshes are sampled from them.
    for (int i : *flagPhysicsFilter) MoveTrail(flagPhysicsFilter->Get1(i));
    for (int i : *flagFilter) BuildMesh(flagFilter->Get1(i), flagFilter->Get2(i));
}

void FlagMeshSystem::MoveTrail(FakeFlagComp& flag) const {
    using Mode = CreativeHelper::FlagPhysicsTypes;
    // After the jump the flag follows as a rope, whatever type is configured.
    switch (levelState->jumped ? Mode::Free : CreativeHelper::FlagPhysicsType()) {
        case Mode::Static: return FlagTrail::FollowRigidly(flag);
        case Mode::SemiStatic: return FlagTrail::FollowAsSpring(flag, DTime::deltaTime);
        default: return FlagTrail::FollowAsRope(flag);
    }
}

void FlagMeshSystem::BuildMesh(FakeFlagComp& flag, const WaveEffectParamComp& wave) const {
    int sizeX = 0;
    int sizeZ = 0;
    GetSize(flag.width, flag.length, sizeX, sizeZ);
    // A small change of length only stretches the spacing: 10 and 10.2 both give 20 rows, while
    // 10.4 gives 21 and a new grid.
    if (sizeX != flag.sizeX || sizeZ != flag.sizeZ) {
        FlagTrail::ResizePositions(flag);
        ResizeFlag(flag, sizeX, sizeZ);
    }
    UpdateVertices(flag, wave);
    flag.mesh->SetVertices(flag.vertices);
    flag.mesh->RecalculateNormals();

    // A flag hangs with its start at the bottom; the cloth's shader needs the units to show each of them upright.
    flag.meshRenderer->SharedMaterial()->SetFloat("_UnitShare", levelSettings->FlagLength() / flag.length);
}

void FlagMeshSystem::GetSize(float /*width*/, float length, int& sizeX, int& sizeZ) {
    sizeX = Columns;
    sizeZ = RoundToInt(length / FlagMeshZStepLenght);
}

std::vector<int> FlagMeshSystem::GridTriangles(int sizeX, int sizeZ) {
    std::vector<int> triangles;
    for (int z = 0; z < sizeZ - 1; ++z) {
        for (int x = 0; x < sizeX - 1; ++x) {
            const int a = GetIdx(x, z, sizeX);
            const int b = a + sizeX;
            // Both triangles of a cell wind the same way, so they face the same side. In the first
            // cell of a grid with 3 columns they are 0, 1, 3 and 1, 4, 3.
            triangles.insert(triangles.end(), {a, a + 1, b, a + 1, b + 1, b});
        }
    }
    return triangles;
}

void FlagMeshSystem::ResizeFlag(FakeFlagComp& flag, int sizeX, int sizeZ) {
    flag.sizeX = sizeX;
    flag.sizeZ = sizeZ;

    std::vector<Vector2> uvs;
    for (int z = 0; z < sizeZ; ++z) {
        // v runs from 0 to 1 over any number of rows, so the canvas covers the whole flag at each
        // length.
        for (int x = 0; x < sizeX; ++x) uvs.emplace_back(Fraction(x, sizeX), Fraction(z, sizeZ));
    }
    flag.vertices.assign(uvs.size(), {});

    // The old triangles must go first, since they could point past the end of a shorter vertex
    // list.
    flag.mesh->Clear();
    flag.mesh->SetVertices(flag.vertices);
    flag.mesh->SetTriangles(GridTriangles(sizeX, sizeZ));
    flag.mesh->SetUvs(uvs);
}

void FlagMeshSystem::UpdateVertices(FakeFlagComp& flag, const WaveEffectParamComp& wave) {
    SampleTrail(flag);
    const Vector3 poleRight = flag.startTransform->Right();

    flag.waveLeftPosition.numberOfItems = 0;
    flag.waveRightPosition.numberOfItems = 0;
    for (int row = 0; row < flag.sizeZ; ++row) {
        const float phase = PhasePerRow * static_cast<float>(row);
        const Vector3 center = flag.sampledPositions[row] + Axis::Up * WaveHeightAt(wave, phase);
        // Row 0 lies along the pole, row 5 has turned a quarter of the way to the trail's own
        // right vector, and row 20 has reached it.
        const Vector3 half = Lerp(poleRight, flag.sampledRights[row], LoosenPerPhase * phase) * (flag.width / 2);

        const Vector3 left = flag.waveLeftPosition.Add() = center - half;
        const Vector3 right = flag.waveRightPosition.Add() = center + half;
        for (int x = 0; x < flag.sizeX; ++x) {
            flag.vertices.at(GetIdx(x, row, flag.sizeX)) = Lerp(left, right, Fraction(x, flag.sizeX));
        }
    }
}

}  // namespace BroltGame::Systems
