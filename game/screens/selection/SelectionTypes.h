#pragma once

namespace Engine {
class ContentTypes;
}  // namespace Engine

namespace BroltGame::LevelSelection {

void RegisterSelectionTypes(Engine::ContentTypes& types);

}  // namespace BroltGame::LevelSelection
