/*
 * Hands the framework's concrete behaviours to the engine's ContentTypes, each under a name
 * without its namespace.
 */
#include "framework/FrameworkTypes.h"

#include "engine/content/ContentTypes.h"
#include "framework/authoring/CurvedPlaneQuickMesh.h"
#include "framework/authoring/PlaneQuickMesh.h"
#include "framework/authoring/RoundedCubeQuickMesh.h"
#include "framework/objects/BroltMono.h"

namespace BroltLib {

// The names are separate strings, so renaming a class leaves them as they are. The abstract bases
// of the mesh generators have no entry.
void RegisterFrameworkTypes(ContentTypes& types) {
    types.AddBehaviour<CharacterMono>("CharacterMono");
    types.AddBehaviour<QuickMesh::CurvedPlaneQuickMesh>("CurvedPlaneQuickMesh");
    types.AddBehaviour<QuickMesh::PlaneQuickMesh>("PlaneQuickMesh");
    types.AddBehaviour<QuickMesh::RoundedCubeQuickMesh>("RoundedCubeQuickMesh");
}

}  // namespace BroltLib
