/*
 * Keeps each counter's text equal to the player's diamond total. The system compares the number
 * last shown with the total, and on a difference shows the new one and restarts the timer that
 * drives the pop.
 */
#include "game/level/collectibles/CollectibleUISystem.h"

#include "ecs/DTime.h"
#include "engine/scene/Transform.h"
#include "game/shell/player/PlayerData.h"

namespace BroltGame::SerializedComponents {

void CollectibleUIComp::Show(int count) {
    nCollectibles = count;
    numberOfCollectibleText->text = std::to_string(count);
}

void CollectibleUIComp::Fields(FieldVisitor& field) {
    field.Required("numberOfCollectibleText", numberOfCollectibleText);
    field("inLevelComplete", inLevelComplete);
}

void CollectibleUISerialized::AddComponent(Entity entity, World&) {
    constexpr float PopDuration = 0.1f;

    // The serialized values are copied in first, as this assignment would overwrite a timer or
    // count set earlier.
    CollectibleUIComp& counter = entity.AddComponent<CollectibleUIComp>() = t;
    counter.collectEffectTimer = Timer(PopDuration);
    // A finished timer leaves the text at normal size, so a new counter does not pop.
    counter.collectEffectTimer.ForceComplete();
    counter.Show(PlayerData::NumberOfDiamonds());
}

}  // namespace BroltGame::SerializedComponents

namespace BroltGame::Systems {

void CollectibleUISystem::Update() {
    for (int i : *collectibleUIFilter) {
        CollectibleUIComp& counter = collectibleUIFilter->Get1(i);
        counter.collectEffectTimer.Update(DTime::deltaTime);
        // The scale falls from 2 at the start of the timer, through 1.5 halfway, to 1 at its end.
        const float pop = 2 - counter.collectEffectTimer.NormalizedTime();
        counter.numberOfCollectibleText->GetTransform().SetLocalScale(Vector3(pop));

        if (counter.nCollectibles == PlayerData::NumberOfDiamonds()) continue;
        counter.Show(PlayerData::NumberOfDiamonds());
        counter.collectEffectTimer.Restart();
    }
}

}  // namespace BroltGame::Systems
