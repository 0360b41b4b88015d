#pragma once

namespace Engine {
class ContentTypes;
}  // namespace Engine

namespace BroltGame {

void RegisterShopTypes(Engine::ContentTypes& types);

}  // namespace BroltGame
