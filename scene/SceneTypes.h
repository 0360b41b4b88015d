#pragma once

namespace Engine {
class ContentTypes;
}

namespace Brolt::BroltEcsSceneIntegration {

/// Lets content name the entity link, the built-in wrappers and the tween demo's controller.
void RegisterSceneTypes(Engine::ContentTypes& types);

}  // namespace Brolt::BroltEcsSceneIntegration
