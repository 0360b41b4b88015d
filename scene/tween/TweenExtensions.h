#pragma once

#include "scene/tween/TweenComp.h"
#include "scene/tween/TweenFactory.h"

namespace Brolt::Tween::TweenExtensions {

/// Begins a chain on a bound entity: `Tween(entity).Wait(0.5f).MoveTo(1, target, Easing::SmoothStop2).Start()`.
TweenFactory& Tween(Entity entity, bool isLocal = false);
/// Binds the object to a new entity first.
TweenFactory& Tween(SceneObject& sceneObject, World& world, bool isLocal = false);

/// Ends the entity's timeline, if it has one: as `TweenComp::ForceComplete` does, or else just where it is.
void TweenRemove(Entity entity, bool forceComplete = true);

}  // namespace Brolt::Tween::TweenExtensions
