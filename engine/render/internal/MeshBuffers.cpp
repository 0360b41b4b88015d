/*
 * Holds a mesh on the graphics device as one interleaved vertex buffer and one index buffer. The
 * constructor records the vertex layout once in a vertex array; Upload() refills the buffers
 * behind it, and Draw() needs only that array and the sub-mesh's range from `starts`. Upload() has
 * to come before the first Draw().
 */
#include "engine/render/internal/MeshBuffers.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {

struct Vertex {
    Vector3 position;
    Vector3 normal;
    Vector2 uv;
    Color32 color;
    BoneWeight skin;
};

/// OpenGL takes places in a buffer as pointers.
const void* Offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

std::vector<Vertex> Interleave(const Mesh& mesh) {
    std::vector<Vertex> vertices(mesh.Vertices().size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        vertices[i] = {mesh.Vertices()[i], mesh.NormalAt(i), mesh.UvAt(i), Color32::From(mesh.ColorAt(i)),
                       mesh.BoneWeightAt(i)};
    }
    return vertices;
}

}  // namespace

MeshBuffers::MeshBuffers() {
    glBindVertexArray(layout.Name());
    glBindBuffer(GL_ARRAY_BUFFER, vertices.Name());
    // The vertex array remembers this binding but not that of GL_ARRAY_BUFFER, which is why
    // Upload() binds only the latter again.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices.Name());

    GLuint location = 0;  // in the order of the shaders' prelude
    const auto attribute = [&](int size, GLenum type, bool normalized, std::size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, size, type, normalized, sizeof(Vertex), Offset(offset));
    };
    attribute(3, GL_FLOAT, false, offsetof(Vertex, position));
    attribute(3, GL_FLOAT, false, offsetof(Vertex, normal));
    attribute(2, GL_FLOAT, false, offsetof(Vertex, uv));
    attribute(4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, color));
    // Not normalized, so bone 7 reaches the shader as 7.0, while a color byte of 255 arrives as
    // 1.0.
    attribute(4, GL_UNSIGNED_BYTE, false, offsetof(Vertex, skin.bones));
    attribute(4, GL_FLOAT, false, offsetof(Vertex, skin.weights));
}

void MeshBuffers::Upload(const Mesh& mesh) {
    std::vector<int> allIndices;
    // One entry more than there are sub-meshes: with 6 and 3 indices it becomes {0, 6, 9}.
    starts = {0};
    for (int subMesh = 0; subMesh < mesh.SubMeshCount(); ++subMesh) {
        allIndices.insert(allIndices.end(), mesh.Triangles(subMesh).begin(), mesh.Triangles(subMesh).end());
        starts.push_back(allIndices.size());
    }
    // With 4 vertices the highest index allowed is 3. A larger one would have the device read past
    // the vertex buffer.
    if (!allIndices.empty() && std::ranges::max(allIndices) >= std::ssize(mesh.Vertices())) {
        throw std::out_of_range("a mesh has lost vertices that its triangles use");
    }

    const std::vector<Vertex> interleaved = Interleave(mesh);
    const GLenum usage = mesh.IsDynamic() ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
    glBindVertexArray(layout.Name());
    glBindBuffer(GL_ARRAY_BUFFER, vertices.Name());
    glBufferData(GL_ARRAY_BUFFER, std::ssize(interleaved) * GLsizeiptr{sizeof(Vertex)}, interleaved.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(allIndices) * GLsizeiptr{sizeof(int)}, allIndices.data(), usage);
}

void MeshBuffers::Draw(int subMesh, int instances, GLenum primitive) const {
    // The next start marks the end: in {0, 6, 9}, sub-mesh 1 has 9 - 6 = 3 indices from byte 24
    // on. `at` throws for a sub-mesh that does not exist.
    const std::size_t first = starts.at(subMesh);
    const auto count = static_cast<GLsizei>(starts.at(subMesh + 1) - first);
    glBindVertexArray(layout.Name());
    glDrawElementsInstanced(primitive, count, GL_UNSIGNED_INT, Offset(first * sizeof(int)), instances);
}

}  // namespace Engine
