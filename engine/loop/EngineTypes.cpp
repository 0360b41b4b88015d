/*
 * Fills a `ContentTypes` with the engine's own classes, each under a name string.
 * `RegisterEngineTypes` hands the same object to six helpers, one for each area of the engine, and
 * they share nothing else. Behaviours are added with a name alone, assets also with a piece of
 * path. The application calls this before the program adds its own types, and passes the result to
 * `Resources::Open`.
 */
#include "engine/loop/EngineTypes.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/ContentTypes.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/NavMeshAgent.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderPipelineAsset.h"
#include "engine/render/SceneLighting.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/shapes/ShapedMesh.h"
#include "engine/shapes/SplineMesh.h"
#include "engine/shapes/SplineScatter.h"
#include "engine/spline/SplineCurve.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "engine/ui/WorldText.h"

namespace Engine {
namespace {

// The names are strings apart from the C++ identifiers: renaming a class leaves its string as it
// was, while changing a string affects content that uses the name.
void RegisterRenderTypes(ContentTypes& types) {
    types.AddBehaviour<Camera>("Camera");
    types.AddBehaviour<LineRenderer>("LineRenderer");
    types.AddBehaviour<MeshFilter>("MeshFilter");
    types.AddBehaviour<MeshRenderer>("MeshRenderer");
    types.AddBehaviour<SceneLighting>("SceneLighting");
    types.AddBehaviour<SkinnedMeshRenderer>("SkinnedMeshRenderer");
    types.AddBehaviour<SpriteRenderer>("SpriteRenderer");
    // For most assets the second argument is a folder, with its closing slash.
    types.AddAsset<Material>("Material", "materials/");
    types.AddAsset<RenderPipelineAsset>("RenderPipelineAsset", "pipelines/");
    types.AddAsset<Shader>("Shader", "shaders/");
    // Textures are given a file ending in place of a folder.
    types.AddAsset<Texture>("Texture", ".svg");
    // The one asset added with two types: it carries the name of `Mesh`, with `ShapedMesh` from
    // the shapes module beside it.
    types.AddAsset<Mesh, ShapedMesh>("Mesh", "meshes/");
}

// The UI adds behaviours only, no assets of its own.
void RegisterUITypes(ContentTypes& types) {
    types.AddBehaviour<Button>("Button");
    types.AddBehaviour<Canvas>("Canvas");
    types.AddBehaviour<CanvasScaler>("CanvasScaler");
    types.AddBehaviour<GridLayout>("GridLayout");
    types.AddBehaviour<Image>("Image");
    types.AddBehaviour<InputField>("InputField");
    types.AddBehaviour<RawImage>("RawImage");
    types.AddBehaviour<RectMask>("RectMask");
    types.AddBehaviour<Text>("Text");
    types.AddBehaviour<WorldText>("WorldText");
}

void RegisterAnimationTypes(ContentTypes& types) {
    types.AddBehaviour<Animator>("Animator");
    types.AddAsset<AnimationClip>("AnimationClip", "animations/clips/");
    types.AddAsset<AnimatorController>("AnimatorController", "animations/controllers/");
    // Being grouped with animation has no effect on the entry, as all helpers write to the same
    // `types`.
    types.AddBehaviour<ParticleSystem>("ParticleSystem");
}

// The curve comes from the spline module, the mesh and scatter behaviours from the shapes module.
void RegisterSplineTypes(ContentTypes& types) {
    types.AddBehaviour<SplineCurve>("SplineCurve");
    types.AddBehaviour<SplineMesh>("SplineMesh");
    types.AddBehaviour<SplineScatter>("SplineScatter");
}

void RegisterPhysicsTypes(ContentTypes& types) {
    types.AddBehaviour<BoxCollider>("BoxCollider");
    types.AddBehaviour<SphereCollider>("SphereCollider");
    types.AddBehaviour<CapsuleCollider>("CapsuleCollider");
    types.AddBehaviour<MeshCollider>("MeshCollider");
    types.AddBehaviour<Rigidbody>("Rigidbody");
    types.AddBehaviour<FixedJoint>("FixedJoint");
    types.AddBehaviour<CharacterJoint>("CharacterJoint");
    types.AddBehaviour<ConfigurableJoint>("ConfigurableJoint");
    types.AddBehaviour<NavMeshAgent>("NavMeshAgent");
    // The path is the class's own constant, so it is not spelled out a second time here.
    types.AddAsset<PhysicsSettings>("PhysicsSettings", PhysicsSettings::Path);
}

void RegisterAudioTypes(ContentTypes& types) {
    types.AddBehaviour<AudioSource>("AudioSource");
    types.AddAsset<AudioClip>("AudioClip", "sounds/");
}

}  // namespace

// A new engine class needs a line in one of these helpers, and a new helper needs a call here,
// before content can use the type by name.
void RegisterEngineTypes(ContentTypes& types) {
    RegisterRenderTypes(types);
    RegisterUITypes(types);
    RegisterAnimationTypes(types);
    RegisterSplineTypes(types);
    RegisterPhysicsTypes(types);
    RegisterAudioTypes(types);
}

}  // namespace Engine
