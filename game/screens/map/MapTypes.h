#pragma once

namespace Engine {
class ContentTypes;
}  // namespace Engine

namespace BroltGame::Map {

void RegisterMapTypes(Engine::ContentTypes& types);

}  // namespace BroltGame::Map
