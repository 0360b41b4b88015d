#pragma once

#include "ecs/Filter.h"
#include "ecs/System.h"
#include "game/shell/Namespaces.h"
#include "scene/binding/SceneObjectEntity.h"
#include "scene/binding/SerializedComponent.h"
#include "scene/contacts/TriggerComp.h"

namespace BroltGame::Components {

/// Two stations side by side, of which only one may act.
struct ChoiceGateComp {
    Entity choiceEntity1;
    Entity choiceEntity2;
};

}  // namespace BroltGame::Components

namespace BroltGame::SerializedComponents {

class ChoiceGateSerialized final : public SerializedComponent {
public:
    Ref<SceneObjectEntity> choiceEntity1;
    Ref<SceneObjectEntity> choiceEntity2;

    void Fields(FieldVisitor& field) override;
    void AddComponent(Entity entity, World& world) override;
    void OnDrawGizmos() override;
};

}  // namespace BroltGame::SerializedComponents

namespace BroltGame::Systems {

/// Hands a gate's contact to the nearer of its stations, for the systems after this one to see in the same frame.
class ChoiceGateSystem final : public System {
public:
    void Awake() override;
    void Update() override;

private:
    void Fields(Injector& fill) override { fill(choiceGateFilter, triggeredGateFilter); }

    Filter<ChoiceGateComp>* choiceGateFilter = nullptr;
    Filter<ChoiceGateComp, TriggerEnteredEventComp>* triggeredGateFilter = nullptr;
};

}  // namespace BroltGame::Systems
