/*
 * Declares the function that registers the animation types with a `ContentTypes`.
 */
#pragma once

namespace Engine {

class ContentTypes;

void RegisterAnimationTypes(ContentTypes& types);

}  // namespace Engine
