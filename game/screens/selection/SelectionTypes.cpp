/*
 * Registers the selection screen's behaviours by name with the content system. The names are plain
 * strings, so renaming a class leaves its registered name as it was.
 */
#include "game/screens/selection/SelectionTypes.h"

#include "engine/content/ContentTypes.h"
#include "game/screens/selection/LevelSelectionController.h"
#include "game/screens/selection/LevelSelectionUIComp.h"

namespace BroltGame::LevelSelection {

void RegisterSelectionTypes(ContentTypes& types) {
    types.AddBehaviour<LevelInfoMono>("LevelInfoMono");
    types.AddBehaviour<LevelSelectionController>("LevelSelectionController");
    types.AddBehaviour<LevelSelectionUISerialized>("LevelSelectionUISerialized");
}

}  // namespace BroltGame::LevelSelection
