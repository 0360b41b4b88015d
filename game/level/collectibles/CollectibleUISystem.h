#pragma once

#include "ecs/Filter.h"
#include "ecs/System.h"
#include "engine/ui/Text.h"
#include "framework/Timer.h"
#include "game/shell/Namespaces.h"
#include "scene/binding/SerializedComponent.h"

namespace BroltGame::SerializedComponents {

/// A counter of the player's saved diamonds.
struct CollectibleUIComp {
    Ref<Text> numberOfCollectibleText;
    /// It belongs to the level-complete screen, which removes the others.
    bool inLevelComplete = false;
    int nCollectibles = 0;
    Timer collectEffectTimer;

    /// Without the pop that the system adds to a change.
    void Show(int count);
    void Fields(FieldVisitor& field);
};

class CollectibleUISerialized final : public SerializedValue<CollectibleUIComp> {
public:
    void AddComponent(Entity entity, World& world) override;
};

}  // namespace BroltGame::SerializedComponents

namespace BroltGame::Systems {

/// Keeps the counters current; each change makes the number pop.
class CollectibleUISystem final : public System {
public:
    void Update() override;

private:
    void Fields(Injector& fill) override { fill(collectibleUIFilter); }

    Filter<CollectibleUIComp>* collectibleUIFilter = nullptr;
};

}  // namespace BroltGame::Systems
