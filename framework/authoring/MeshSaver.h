#pragma once

namespace BroltLib::QuickMesh {

/// The place for saving what the generators build, from an editor; the game saves no mesh, so it holds nothing.
class MeshSaver {};

}  // namespace BroltLib::QuickMesh
