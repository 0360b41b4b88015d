/*
 * Declares the one call that adds the services' behaviours to content types.
 */
#pragma once

namespace Engine {
class ContentTypes;
}

namespace Services {

void RegisterServiceTypes(Engine::ContentTypes& types);

}  // namespace Services
