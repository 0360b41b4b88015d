/*
 * Declares the call that enters the render types into a ContentTypes.
 */
#pragma once

namespace Engine {

class ContentTypes;

void RegisterRenderTypes(ContentTypes& types);

}  // namespace Engine
