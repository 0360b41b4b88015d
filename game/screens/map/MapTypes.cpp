/*
 * Registers the map scene's behaviours with the content system, each under a text name.
 */
#include "game/screens/map/MapTypes.h"

#include "engine/content/ContentTypes.h"
#include "game/screens/map/CountryComp.h"
#include "game/screens/map/MapController.h"
#include "game/screens/map/MapUISystem.h"
#include "game/screens/map/TravelComps.h"

namespace BroltGame::Map {

void RegisterMapTypes(ContentTypes& types) {
    // The string is separate from the class name, so renaming a class in code leaves the name it
    // is registered under as it was.
    types.AddBehaviour<CountrySerialized>("CountrySerialized");
    types.AddBehaviour<MapCameraSerialized>("MapCameraSerialized");
    types.AddBehaviour<MapCharacterSerialized>("MapCharacterSerialized");
    types.AddBehaviour<MapController>("MapController");
    types.AddBehaviour<MapFlagSerialized>("MapFlagSerialized");
    types.AddBehaviour<MapMono>("MapMono");
    types.AddBehaviour<PercentageUISerialized>("PercentageUISerialized");
}

}  // namespace BroltGame::Map
