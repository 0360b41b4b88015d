#pragma once

namespace Engine {
class ContentTypes;
}

namespace BroltGame {

/// The widgets, and the screens inside a level.
void RegisterScreenTypes(Engine::ContentTypes& types);

}  // namespace BroltGame
