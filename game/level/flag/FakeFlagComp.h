#pragma once

#include <memory>
#include <vector>

#include "ecs/Component.h"
#include "ecs/storage/DynamicArray.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "framework/math/PathMath.h"
#include "game/level/shared/Constants.h"
#include "game/shell/Namespaces.h"
#include "scene/binding/SerializedComponent.h"

namespace BroltGame::Components {

/// The carried flag: a ribbon that trails behind its start. Positions are in the world. To reshape it, set `length`.
struct FakeFlagComp {
    Ref<Transform> startTransform;
    std::shared_ptr<Mesh> mesh;
    Ref<MeshRenderer> meshRenderer;
    /// `sizeZ` rows of `sizeX`, from the start and from the left.
    std::vector<Vector3> vertices;
    float length = 0;
    float width = 0;
    int sizeX = 0;
    int sizeZ = 0;
    /// The trail, which reaches a little past the free end.
    std::vector<Vector3> pointPositions;

    // One of each for every row.
    DynamicArray<Vector3> sampledPositions;
    DynamicArray<Vector3> sampledRights;
    DynamicArray<Vector3> waveLeftPosition;
    DynamicArray<Vector3> waveRightPosition;
    /// The free end, on the trail.
    PathWalker meshEndPos;

    PathWalker ClosestOnTrail(Vector3 point) const { return PathMath::GetClosestPointOnPath(pointPositions, point); }
    float DistanceFromStart(const PathWalker& onTrail) const;
    /// How far behind the start the trail passes a point.
    float DistanceFromStart(Vector3 point) const { return DistanceFromStart(ClosestOnTrail(point)); }
};

}  // namespace BroltGame::Components

namespace BroltGame::Systems {

/// The flag's trail swings behind its start.
struct FlagPhysicsComp : IComponentIgnoreData {};

struct WaveEffectParamComp {
    /// Scales both heights.
    float waveEffectMultiplier = 0;
    float waveHeight = 0;
    /// How much the flag rises towards its free end.
    float goToBackHeight = 0;
    float waveSpeed = 0;
    float waveNumber = 0;

    static constexpr WaveEffectParamComp DefaultWaveEffect() {
        return {1, Constants::FlagEffectWaveHeight, Constants::FlagEffectGoBackHeight, Constants::FlagWaveSpeed,
                Constants::FlagWaveNumber};
    }
};

}  // namespace BroltGame::Systems

namespace BroltGame::SerializedComponents {

class FakeFlagSerialized final : public SerializedComponent {
public:
    Ref<MeshFilter> meshFilter;
    Ref<MeshRenderer> meshRenderer;
    Ref<Transform> startTransform;
    float length = 10;
    float width = 5.5f;

    void Fields(FieldVisitor& field) override;
    void OnValidate() override;
    void AddComponent(Entity entity, World& world) override;
};

}  // namespace BroltGame::SerializedComponents
