/*
 * Declares the one call that enters the UI behaviours into a type registry.
 */
#pragma once

namespace Engine {

class ContentTypes;

void RegisterUITypes(ContentTypes& types);

}  // namespace Engine
