/*
 * Registers the animator behaviour and the two animation assets with the content system by name,
 * the assets also with a path prefix each.
 */
#include "engine/animation/AnimationTypes.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/content/ContentTypes.h"

namespace Engine {

void RegisterAnimationTypes(ContentTypes& types) {
    types.AddBehaviour<Animator>("Animator");
    types.AddAsset<AnimationClip>("AnimationClip", "animations/clips/");
    types.AddAsset<AnimatorController>("AnimatorController", "animations/controllers/");
}

}  // namespace Engine
