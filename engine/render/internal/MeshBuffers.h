#pragma once

#include <vector>

#include "engine/render/internal/GlObject.h"

namespace Engine {

class Mesh;

/// A mesh on the device. All meshes have one vertex layout, so that a shader is compiled only once for them.
class MeshBuffers {
public:
    MeshBuffers();

    bool IsAlive() const { return layout.IsAlive(); }
    void Upload(const Mesh& mesh);
    void Draw(int subMesh, int instances, GLenum primitive) const;

private:
    GlObject layout{GlObject::Kind::VertexArray};
    GlObject vertices{GlObject::Kind::Buffer};
    GlObject indices{GlObject::Kind::Buffer};
    /// Where each sub-mesh's indices begin, and where the last one's end.
    std::vector<std::size_t> starts;
};

}  // namespace Engine
