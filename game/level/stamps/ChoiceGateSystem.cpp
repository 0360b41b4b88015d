/*
 * Turns one contact with a gate into a contact with just one of its two stations. At the start the
 * stations' own triggers are switched off, so that the gate's trigger speaks for both. When the
 * gate is entered, the station nearer to the entrant is given the same kind of event that a
 * trigger would raise, and the gate is then disarmed.
 */
#include "game/level/stamps/ChoiceGateSystem.h"

#include "engine/physics/Collider.h"
#include "engine/render/Gizmos.h"
#include "scene/binding/EntityExtensions.h"

namespace BroltGame::SerializedComponents {

void ChoiceGateSerialized::Fields(FieldVisitor& field) {
    SerializedComponent::Fields(field);
    field.Required("choiceEntity1", choiceEntity1);
    field.Required("choiceEntity2", choiceEntity2);
}

void ChoiceGateSerialized::AddComponent(Entity entity, World&) {
    entity.AddComponent<ChoiceGateComp>() = {choiceEntity1->entity, choiceEntity2->entity};
}

void ChoiceGateSerialized::OnDrawGizmos() {
    if (!choiceEntity1 || !choiceEntity2) return;
    Gizmos::DrawLine(choiceEntity1->GetTransform().Position() + Axis::Up,
                     choiceEntity2->GetTransform().Position() + Axis::Up, Colors::Green);
}

}  // namespace BroltGame::SerializedComponents

namespace BroltGame::Systems {

void ChoiceGateSystem::Awake() {
    for (int i : *choiceGateFilter) {
        const ChoiceGateComp& gate = choiceGateFilter->Get1(i);
        for (Entity choice : {gate.choiceEntity1, gate.choiceEntity2}) {
            // Only the trigger behaviour is disabled. The component itself stays on the station,
            // whose own system removes it when the station is put to use.
            choice.GetComponent<TriggerComp>().triggerMono->SetEnabled(false);
        }
    }
}

void ChoiceGateSystem::Update() {
    for (int i : *triggeredGateFilter) {
        const ChoiceGateComp& gate = triggeredGateFilter->Get1(i);
        // The first collider alone decides, even if several entered in the same frame.
        const Ref<Collider> collider = triggeredGateFilter->Get2(i).colliders.at(0);
        const Vector3 entrant =
            EntityExtensions::GetTransform(SceneObjectEntity::FindEntity(collider.Get())).Position();
        const auto distanceTo = [entrant](Entity choice) {
            return Distance(entrant, EntityExtensions::GetTransform(choice).Position());
        };

        // A tie goes to the first station: distances of 2 and 2 choose choiceEntity1, 3 and 2
        // choose choiceEntity2.
        Entity chosen =
            distanceTo(gate.choiceEntity1) <= distanceTo(gate.choiceEntity2) ? gate.choiceEntity1 : gate.choiceEntity2;
        // The collider goes along because the station's system looks for the player among the
        // event's colliders.
        chosen.AddComponent<TriggerEnteredEventComp>().colliders.push_back(collider);
        triggeredGateFilter->GetEntity(i).RemoveComponent<TriggerComp>();
    }
}

}  // namespace BroltGame::Systems
