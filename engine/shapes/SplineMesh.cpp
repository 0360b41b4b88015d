/*
 * Bends copies of a segment mesh along a spline and keeps the result in world space, cut into
 * chunks. Drawing, bounds and the combined mesh all go through `Chunks`, which calls `Bend` again
 * only when the spline, its revision, the segment or the repeat count has changed. `OnValidate`
 * rules out the values that would break the divisions and loops there.
 */
#include "engine/shapes/SplineMesh.h"

#include <stdexcept>

#include "engine/core/FieldVisitor.h"
#include "engine/scene/SceneObject.h"
#include "engine/spline/SplineCurve.h"

namespace Engine {
namespace {

// The copies' vertices follow one another, so each copy's indices are shifted by the vertices
// before it: with 24 vertices, index 5 of copy 2 becomes 53. Copies count from the start of the
// chunk, not of the spline.
std::vector<int> RepeatTriangles(const Mesh& mesh, int subMesh, int copies) {
    const auto vertexCount = static_cast<int>(mesh.Vertices().size());
    std::vector<int> indices;
    for (int copy = 0; copy < copies; ++copy) {
        for (const int index : mesh.Triangles(subMesh)) indices.push_back(index + copy * vertexCount);
    }
    return indices;
}

}  // namespace

void SplineMesh::Fields(FieldVisitor& field) {
    Renderer::Fields(field);
    field("spline", spline);
    field.Required("segment", segment);
    field("repeatCount", repeatCount);
}

void SplineMesh::OnValidate() {
    if (!spline) spline = GetSceneObject().GetComponentInParent<SplineCurve>();
    if (!spline) throw std::invalid_argument("a spline mesh needs a spline");
    // `Bend` divides by this length.
    if (segment->GetBounds().size.z <= 0) throw std::invalid_argument("the segment has no length along z");
    if (repeatCount < 1) throw std::invalid_argument("repeatCount must be at least 1");
}

void SplineMesh::CollectDraws(const Camera& camera, DrawList& draws) {
    DrawList ofSegment;
    Renderer::CollectDraws(camera, ofSegment);
    for (Draw draw : ofSegment) {
        // The chunks are already in world space, so the object's own matrix must not move them
        // again. The base class supplies the rest of each draw, which is repeated for each chunk.
        draw.matrix = Matrix4x4{1};
        for (const Mesh& chunk : Chunks()) {
            draw.mesh = &chunk;
            draws.push_back(draw);
        }
    }
}

void SplineMesh::Describe(Draw& draw) { draw.mesh = segment.get(); }

Bounds SplineMesh::GetBounds() const {
    // `Chunks` brings `chunks` up to date, so the lines below can read the member directly.
    if (Chunks().empty()) return {GetTransform().Position(), {}};
    Bounds bounds = chunks.front().GetBounds();
    for (const Mesh& chunk : chunks) bounds.Encapsulate(chunk.GetBounds());
    return bounds;
}

const std::vector<Mesh>& SplineMesh::Chunks() const {
    constexpr float ChunkLength = 60;  // shorter chunks cull more tightly, but cost more draws

    const Source present{spline, spline ? spline->Revision() : 0, segment, repeatCount};
    if (present == source) return chunks;

    // Stored before the early return, so that a missing spline or segment is remembered as an
    // empty result too.
    source = present;
    chunks.clear();
    if (!spline || !segment) return chunks;

    const float copiesInChunk = ChunkLength * static_cast<float>(repeatCount) / spline->Length();
    // With 10 copies on a spline of length 200, 60 * 10 / 200 gives 3 copies a chunk: 0 to 3, 3 to
    // 6, 6 to 9 and 9 to 10. Long copies can round to 0, and the loop would then never advance,
    // hence the minimum of 1.
    const int stride = std::max(std::min(RoundToInt(copiesInChunk), repeatCount), 1);
    for (int first = 0; first < repeatCount; first += stride) {
        chunks.push_back(Bend(first, std::min(first + stride, repeatCount)));
    }
    return chunks;
}

std::shared_ptr<Mesh> SplineMesh::CombinedMesh() const {
    const Matrix4x4 worldToLocal = Inverse(GetTransform().LocalToWorld());
    auto combined = std::make_shared<Mesh>();
    for (const Mesh& chunk : Chunks()) {
        for (int subMesh = 0; subMesh < chunk.SubMeshCount(); ++subMesh) combined->Append(chunk, worldToLocal, subMesh);
    }
    return combined;
}

Mesh SplineMesh::Bend(int firstCopy, int endCopy) const {
    const Bounds& extent = segment->GetBounds();
    // The share of the whole spline at a point within a copy. With 4 copies, the middle of copy 2
    // is at (2 + 0.5) / 4 = 0.625. The end of copy 2 and the start of copy 3 both give 0.75, so
    // neighbours meet.
    const auto shareOf = [&](int copy, float along) { return (copy + double{along}) / repeatCount; };

    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uvs;
    std::vector<Color> colors;
    for (int copy = firstCopy; copy < endCopy; ++copy) {
        for (std::size_t i = 0; i < segment->Vertices().size(); ++i) {
            const Vector3 vertex = segment->Vertices()[i];
            const Vector2 uv = segment->UvAt(i);
            const SplineSample sample = spline->Evaluate(shareOf(copy, (vertex.z - extent.Min().z) / extent.size.z));
            const Quaternion rotation = sample.Rotation();
            // z is dropped because the sample's position already accounts for it.
            vertices.push_back(sample.position + rotation * Vector3{vertex.x, vertex.y, 0});
            normals.push_back(rotation * segment->NormalAt(i));
            uvs.emplace_back(uv.x, shareOf(copy, uv.y));
            colors.push_back(segment->ColorAt(i));
        }
    }

    Mesh mesh;
    mesh.SetVertices(vertices);
    mesh.SetNormals(normals);
    mesh.SetUvs(uvs);
    mesh.SetVertexColors(colors);
    for (int subMesh = 0; subMesh < segment->SubMeshCount(); ++subMesh) {
        mesh.SetTriangles(RepeatTriangles(*segment, subMesh, endCopy - firstCopy), subMesh);
    }
    return mesh;
}

}  // namespace Engine
