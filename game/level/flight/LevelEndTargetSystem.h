#pragma once

#include "engine/ui/WorldText.h"
#include "game/level/flight/FlyLevelEndSystem.h"

namespace BroltGame::SerializedComponents {

/// A target in the sky that multiplies the run's diamonds.
struct EndTargetComp {
    int multiplier = 0;
    /// A flag is caught on this transform's x-y plane, and hangs along its up direction.
    Ref<Transform> hitPositionTransform;
    Ref<WorldText> multiplierText;
    /// The multiplier picks one, going round.
    std::vector<std::shared_ptr<Material>> multiplicationMaterials;
    Ref<MeshRenderer> meshRenderer;

    void Fields(FieldVisitor& field);
};

class EndTargetSerialized final : public SerializedValue<EndTargetComp> {
public:
    void OnValidate() override;
};

}  // namespace BroltGame::SerializedComponents

namespace BroltGame::Systems {

/// On a flag that a target has caught.
struct FallingFlagComp {
    Vector3 up;
};

/// Lets a target catch a flying flag, pay out and complete the level. The flag flies no more, so that happens once.
class LevelEndTargetSystem final : public System {
public:
    void Awake() override;
    void Update() override;

private:
    void Fields(Injector& fill) override {
        fill(endTargetHitFilter, followerCamFilter, fallingFlagFilter, endTargetFilter, templateReferences, levelState);
    }
    void RecoilCameras(Vector3 direction);
    void Burst(const EndTargetComp& target);
    void SettleCaughtFlags();

    Filter<EndTargetComp, TriggerEnteredEventComp>* endTargetHitFilter = nullptr;
    Filter<FollowerCamComp>* followerCamFilter = nullptr;
    Filter<FakeFlagComp, FallingFlagComp, WaveEffectParamComp>* fallingFlagFilter = nullptr;
    Filter<EndTargetComp>* endTargetFilter = nullptr;
    TemplateReferences* templateReferences = nullptr;
    LevelState* levelState = nullptr;
};

}  // namespace BroltGame::Systems
