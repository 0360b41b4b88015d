#pragma once

namespace Engine {

class ContentTypes;

/// Names the engine's own behaviours and assets, so that content can use them.
void RegisterEngineTypes(ContentTypes& types);

}  // namespace Engine
