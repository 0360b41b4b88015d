#pragma once

namespace Engine {
class ContentTypes;
}  // namespace Engine

namespace BroltGame::DeveloperWindow {

void RegisterConsoleTypes(Engine::ContentTypes& types);

}  // namespace BroltGame::DeveloperWindow
