#pragma once

namespace Engine {
class ContentTypes;
}  // namespace Engine

namespace Game {

void RegisterShellTypes(Engine::ContentTypes& types);

/// Call it as an application starts. It drops what an earlier one in this process left in the shell's services, and has
/// the store saved when the player leaves.
void StartShell();

}  // namespace Game
