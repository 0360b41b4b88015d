#pragma once

#include "ecs/Filter.h"
#include "ecs/System.h"
#include "game/level/carriers/PlayerComp.h"
#include "game/level/movement/SplineWalkerComp.h"
#include "game/level/track/SplinePositionComp.h"
#include "scene/binding/TransformComp.h"

namespace BroltGame::Components {

/// A point that draws a player who is nearly in its lane exactly into it, once.
struct AimAssistComp {
    /// The stretch of the track on which it acts.
    double assistStartPos = 0;
    double assistEndPos = 0;
    float inputLockX = 0;
    float startRange = 0;
    float assistRange = 0;
    float duration = 0;
};

}  // namespace BroltGame::Components

namespace BroltGame::SerializedComponents {

class AimAssistSerialized final : public SerializedComponent {
public:
    /// As a fraction of the road, from its left edge.
    float inputLockX = 0.5f;
    float assistStartDistance = 5;
    /// A quarter of this and of the duration takes effect.
    float assistRange = 1;
    float duration = 0.5f;

    void Fields(FieldVisitor& field) override;
    void AddComponent(Entity entity, World& world) override;
    void OnDrawGizmos() override;

    static float ClampFlagCenter(float x);

private:
    float Lane() const;
};

}  // namespace BroltGame::SerializedComponents

namespace BroltGame::Systems {

class AimAssistSystem final : public System {
public:
    void Awake() override;
    void Update() override;

private:
    void Fields(Injector& fill) override { fill(aimAssistFilter, playerFilter); }

    Filter<AimAssistComp, TransformComp, SplinePositionComp>* aimAssistFilter = nullptr;
    Filter<PlayerComp, SplineWalkerComp>* playerFilter = nullptr;
};

}  // namespace BroltGame::Systems
