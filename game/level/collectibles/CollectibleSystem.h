#pragma once

#include "ecs/Filter.h"
#include "ecs/System.h"
#include "framework/Timer.h"
#include "game/level/collectibles/CollectibleUISystem.h"
#include "game/level/shared/LevelState.h"
#include "scene/binding/TransformComp.h"
#include "scene/contacts/TriggerComp.h"

namespace BroltGame::Components {

/// A diamond.
struct CollectibleComp : IComponentIgnoreData {};

}  // namespace BroltGame::Components

namespace BroltGame::SerializedComponents {

class CollectibleSerialized final : public SerializedValue<CollectibleComp> {};

}  // namespace BroltGame::SerializedComponents

namespace BroltGame::Systems {

/// A diamond on its way to the counter.
struct CollectedComp {
    Vector3 startPos;
    Vector3 midPos;
    Timer timer;
};

/// Flies diamonds to the counter, and credits each as it arrives.
class CollectibleSystem final : public System {
public:
    void Update() override;

    /// A reward on a screen: tiny diamonds that fly from a point just in front of the camera.
    static void Burst(World& world, const SceneObject& diamondTemplate, Vector3 position, int count);

private:
    void Fields(Injector& fill) override {
        fill(collectedCollectableFilter, collectedFilter, collectibleUIFilter, levelState);
    }
    Vector3 CounterPosition();
    void PickUp(Vector3 counter);
    void Fly(Vector3 counter);
    void Credit();

    Filter<CollectibleComp, TriggerEnteredEventComp, TransformComp>* collectedCollectableFilter = nullptr;
    Filter<CollectedComp, TransformComp>* collectedFilter = nullptr;
    Filter<CollectibleUIComp, TransformComp>* collectibleUIFilter = nullptr;
    LevelState* levelState = nullptr;
};

}  // namespace BroltGame::Systems
