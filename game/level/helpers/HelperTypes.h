#pragma once

namespace Engine {
class ContentTypes;
}  // namespace Engine

namespace BroltGame {

/// The scene helpers, the moving props, and what the camera's and the gestures' test scenes need.
void RegisterHelperTypes(Engine::ContentTypes& types);

}  // namespace BroltGame
