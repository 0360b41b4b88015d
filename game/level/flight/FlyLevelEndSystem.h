#pragma once

#include "ecs/Filter.h"
#include "ecs/System.h"
#include "engine/particles/ParticleSystem.h"
#include "framework/Timer.h"
#include "game/level/camera/FollowerCamComp.h"
#include "game/level/flag/FakeFlagComp.h"
#include "game/level/movement/SplineWalkerComp.h"
#include "game/level/shared/LevelState.h"
#include "game/level/shared/TemplateReferences.h"
#include "scene/binding/TransformComp.h"
#include "scene/contacts/TriggerComp.h"

namespace BroltGame::SerializedComponents {

/// The end of the road in a level that ends with a flight.
struct FlyGoalComp {
    Ref<SplineCurve> flySpline;
    Ref<Transform> textTransform;
    Ref<Transform> lightEffectTransform;
    std::vector<Ref<SceneObject>> confetties;

    void Fields(FieldVisitor& field);
};

class FlyGoalSerialized final : public SerializedValue<FlyGoalComp> {};

}  // namespace BroltGame::SerializedComponents

namespace BroltGame::Systems {

/// From the goal on, a flag that has passed a comparison flies until it has burnt away; any other falls.
class FlyLevelEndSystem final : public System {
public:
    struct FlyComp {
        Ref<SplineCurve> startSpline;
        Ref<SplineCurve> flySpline;
        Timer startTimer;
        Vector3 airPos;
        /// Counts units of flag, not seconds.
        Timer burnedLength;
        std::shared_ptr<Material> burningMaterial;
        std::vector<Ref<ParticleSystem>> burningParticles;
    };

    struct FallComp {
        float fallSpeed = 0;
    };

    /// Sparks along the burning edge in each frame.
    static constexpr int NumberOfParticles = 15;
    static constexpr float BurningSpeed = 3;
    static constexpr float FallGravity = 25;
    static constexpr float FallDrag = 0.1f;

    void Update() override;

private:
    void Fields(Injector& fill) override {
        fill(flyGoalTriggeredFilter, flyGoalFilter, flyingFilter, camFilter, fallingFilter, templateReferences,
             levelState);
    }
    void ReachGoal(int row);
    void TakeOff(Entity player, Ref<SplineCurve> flySpline);
    void Fly(int row);
    void BurnOut(Entity player);
    void Fall(int row);
    /// True the first time, which is when the level's result is due.
    bool ReleaseCamera();

    Filter<FlyGoalComp, TriggerEnteredEventComp>* flyGoalTriggeredFilter = nullptr;
    Filter<FlyGoalComp>* flyGoalFilter = nullptr;
    Filter<FlyComp, TransformComp, SplineWalkerComp, FakeFlagComp>* flyingFilter = nullptr;
    Filter<FollowerCamComp>* camFilter = nullptr;
    Filter<FallComp, TransformComp, SplineWalkerComp>* fallingFilter = nullptr;
    TemplateReferences* templateReferences = nullptr;
    LevelState* levelState = nullptr;
};

}  // namespace BroltGame::Systems
