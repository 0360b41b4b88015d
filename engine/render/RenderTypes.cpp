/*
 * Registers the render behaviours and assets with ContentTypes, each under a name given as a
 * string, so renaming a class leaves its registered name as it was.
 */
#include "engine/render/RenderTypes.h"

#include "engine/content/ContentTypes.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderPipelineAsset.h"
#include "engine/render/SceneLighting.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

namespace Engine {

void RegisterRenderTypes(ContentTypes& types) {
    types.AddBehaviour<Camera>("Camera");
    types.AddBehaviour<LineRenderer>("LineRenderer");
    types.AddBehaviour<MeshFilter>("MeshFilter");
    types.AddBehaviour<MeshRenderer>("MeshRenderer");
    types.AddBehaviour<SceneLighting>("SceneLighting");
    types.AddBehaviour<SkinnedMeshRenderer>("SkinnedMeshRenderer");
    types.AddBehaviour<SpriteRenderer>("SpriteRenderer");

    // These three go with a folder, whereas Texture goes with a file ending, so where an SVG lies
    // does not enter into its registration.
    types.AddAsset<Material>("Material", "materials/");
    types.AddAsset<RenderPipelineAsset>("RenderPipelineAsset", "pipelines/");
    types.AddAsset<Shader>("Shader", "shaders/");
    types.AddAsset<Texture>("Texture", ".svg");
}

}  // namespace Engine
