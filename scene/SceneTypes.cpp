/*
 * Registers the scene layer's behaviours with the content system, each under a fixed name. It only
 * fills the registry it is given and creates no behaviours itself, so it belongs before the
 * loading of any content that uses these names.
 */
#include "scene/SceneTypes.h"

#include "engine/content/ContentTypes.h"
#include "scene/binding/SceneObjectEntity.h"
#include "scene/contacts/CollisionListenerComp.h"
#include "scene/contacts/TriggerComp.h"
#include "scene/lifetime/DestroySystem.h"
#include "scene/objects/AnimatorComp.h"
#include "scene/objects/NavAgentComp.h"
#include "scene/objects/ParticleComp.h"
#include "scene/objects/RagdollComp.h"
#include "scene/objects/RigidbodyComp.h"
#include "scene/tween/TweenTestController.h"

namespace Brolt::BroltEcsSceneIntegration {

void RegisterSceneTypes(ContentTypes& types) {
    // The strings are what content refers to, so renaming a class must leave its string alone
    // unless the content changes too. Here each string equals its class name.
    types.AddBehaviour<SceneObjectEntity>("SceneObjectEntity");
    types.AddBehaviour<AnimatorSerialized>("AnimatorSerialized");
    types.AddBehaviour<CollisionListenerSerialized>("CollisionListenerSerialized");
    types.AddBehaviour<DestroyLaterSerialized>("DestroyLaterSerialized");
    types.AddBehaviour<DestroyOutOfScreenSerialized>("DestroyOutOfScreenSerialized");
    types.AddBehaviour<NavAgentSerialized>("NavAgentSerialized");
    types.AddBehaviour<ParticleSerialized>("ParticleSerialized");
    types.AddBehaviour<RagdollSerialized>("RagdollSerialized");
    types.AddBehaviour<RigidBodySerialized>("RigidBodySerialized");
    types.AddBehaviour<TriggerSerialized>("TriggerSerialized");
    types.AddBehaviour<TweenTestController>("TweenTestController");
}

}  // namespace Brolt::BroltEcsSceneIntegration
