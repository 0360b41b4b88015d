/*
 * Reads the settings of the end popups' widgets from scene content, by field name. The skip button
 * goes through a separate serialized class, which builds its component when the entity is made,
 * while the other two components read their fields themselves.
 */
#include "game/screens/end/EndPopupComps.h"

namespace BroltGame::UI {

void SkipRewardedSerialized::Fields(FieldVisitor& field) {
    SerializedComponent::Fields(field);
    field.Required("myRestartButton", myRestartButton);
    field("realRestartButton", realRestartButton);
    field("restartButtonDelay", restartButtonDelay);
}

void SkipRewardedSerialized::AddComponent(Entity entity, World&) {
    // The timer is built here from the delay read earlier, so Fields must have run first.
    entity.AddComponent<SkipRewardedComp>() = {myRestartButton, Timer(restartButtonDelay)};
}

void RewardedGemComp::Fields(FieldVisitor& field) {
    field.Required("continueSceneObject", continueSceneObject);
    // Written straight into the timer's duration, over its default of 4.
    field("continueDelay", continueButtonTimer.duration);
    field.Required("arrow", arrow);
    field.Required("arrowContainer", arrowContainer);
    field.Required("multiplierText", multiplierText);
    field.Required("numberOfDiamondsText", numberOfDiamondsText);
    field.Required("animator", animator);
}

void LevelCharacterBarComp::Fields(FieldVisitor& field) {
    field.Required("bar", bar);
    field.Required("levelCompleteText", levelCompleteText);
}

}  // namespace BroltGame::UI
