/*
 * Strips the click tag from the filtered entities in the late update.
 */
#include "game/shell/clicks/UIEventSystem.h"

namespace BroltGame::UI {

void UIEventSystem::LateUpdate() {
    for (int i : *buttonFilter) buttonFilter->GetEntity(i).RemoveComponent<ButtonClickedComp>();
}

}  // namespace BroltGame::UI
