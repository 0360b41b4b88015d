/*
 * Wires up the level selection screen: content must supply the button template, the container and
 * the level list, and the systems work from that context.
 */
#include "game/screens/selection/LevelSelectionController.h"

#include "engine/core/FieldVisitor.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "game/screens/selection/SelectionSystem.h"
#include "game/shell/clicks/UIEventSystem.h"

namespace BroltGame::LevelSelection {

void LevelSelectionController::Context::Fields(FieldVisitor& field) {
    field.Required("levelSelectionUITemplate", levelSelectionUITemplate);
    field.Required("container", container);
    field.Required("levelInfoMono", levelInfoMono);
}

void LevelSelectionController::Fields(FieldVisitor& field) { field.Required("context", context); }

void LevelSelectionController::AddSystems() {
    systemManager.AddSystem<SelectionSystem>();
    systemManager.AddSystem<UIEventSystem>();
}

// Hands over the address of the member itself, so the systems read the controller's own context,
// not a copy.
void LevelSelectionController::OnInject() { systemManager.Inject(&context); }

}  // namespace BroltGame::LevelSelection
