/*
 * Tells the content types which class stands behind the behaviour name "PlaceholderCard".
 */
#include "services/ServiceTypes.h"

#include "engine/content/ContentTypes.h"
#include "services/standins/PlaceholderCard.h"

namespace Services {

void RegisterServiceTypes(Engine::ContentTypes& types) { types.AddBehaviour<PlaceholderCard>("PlaceholderCard"); }

}  // namespace Services
