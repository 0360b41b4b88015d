/*
 * Registers `ShapedMesh` as the `Mesh` asset, with the prefix "meshes/".
 */
#include "engine/shapes/ShapeTypes.h"

#include "engine/content/ContentTypes.h"
#include "engine/shapes/ShapedMesh.h"

namespace Engine {

void RegisterShapeTypes(ContentTypes& types) { types.AddAsset<Mesh, ShapedMesh>("Mesh", "meshes/"); }

}  // namespace Engine
