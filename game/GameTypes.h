#pragma once

namespace Engine {
class ContentTypes;
}  // namespace Engine

namespace BroltGame {

/// Adds every authorable type above the engine.
void RegisterGameTypes(Engine::ContentTypes& types);

}  // namespace BroltGame
