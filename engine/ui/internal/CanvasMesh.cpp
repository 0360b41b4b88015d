/*
 * Collects shapes into vertex arrays and batches, then into one mesh with a submesh per batch. The
 * order is Begin, then Place and the Add calls, then End, then AddDraws; Begin also resets the
 * placement. Each shape is moved to canvas space, clipped, and given to the batch that can take it
 * without changing the picture. Two file-wide materials, one for images and one for glyphs, serve
 * all meshes.
 */
#include "engine/ui/internal/CanvasMesh.h"

#include <memory>

#include "engine/render/Material.h"

namespace Engine {
namespace {

std::unique_ptr<Material> imageMaterial;
std::unique_ptr<Material> textMaterial;

// Creates each material on first use. Draws keep its address, so the materials must not be
// released while a draw list still points at them.
const Material& MaterialFor(bool glyphs) {
    std::unique_ptr<Material>& material = glyphs ? textMaterial : imageMaterial;
    if (!material) {
        material = std::make_unique<Material>(Shader::Find(glyphs ? "text" : "unlit"));
        material->blend = BlendMode::Alpha;
        material->twoSided = true;
    }
    return *material;
}

/// As seen from the front.
bool Overlap(const Bounds& a, const Bounds& b) {
    const Vector3 reach = a.Extents() + b.Extents();
    return std::abs(a.center.x - b.center.x) <= reach.x && std::abs(a.center.y - b.center.y) <= reach.y;
}

}  // namespace

void CanvasMesh::ReleaseMaterials() {
    imageMaterial.reset();
    textMaterial.reset();
}

void CanvasMesh::Begin() {
    placement = {};
    positions.clear();
    edges.clear();
    uvs.clear();
    colors.clear();
    batches.clear();
}

void CanvasMesh::AddQuad(const Rect& box, const Rect& uv, const Ink& ink) {
    // Written as a negation so that a NaN size is refused along with zero and negative ones.
    if (!(box.size.x > 0 && box.size.y > 0)) return;
    const auto corner = [&](Vector2 at) { return Corner{box.position + box.size * at, uv.position + uv.size * at}; };
    AddPolygon({corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})}, ink);
}

void CanvasMesh::AddPolygon(std::initializer_list<Corner> convexOutline, const Ink& ink) {
    const Color color = ink.color * placement.tint;
    // Leaving here keeps an invisible shape from adding vertices or splitting a batch.
    if (color.a <= 0) return;

    polygon.clear();
    for (const Corner& corner : convexOutline) {
        polygon.push_back({MultiplyPoint(placement.toCanvas, {corner.position, 0}), corner.uv});
    }
    // Clipping follows the transform because the clip rectangle is in canvas space. Each axis is
    // cut at its lower and then its upper limit.
    for (int axis = 0; placement.clip && axis < 2; ++axis) {
        ClipPolygon(axis, placement.clip->position[axis], 1);
        ClipPolygon(axis, placement.clip->Max()[axis], -1);
    }
    if (polygon.size() < 3) return;

    const int first = static_cast<int>(positions.size());
    // Starts at a vertex, not at the origin, which would otherwise be counted into the box.
    Bounds area{polygon.front().position, {}};
    for (const Vertex& vertex : polygon) {
        area.Encapsulate(vertex.position);
        positions.push_back(vertex.position);
        edges.emplace_back(ink.edge.value_or(0), 0, 0);
        uvs.push_back(vertex.uv);
        colors.push_back(color);
    }

    // A fan around the first vertex, which is right only for convex outlines. A quad whose first
    // index is 8 gives 8, 9, 10 and 8, 10, 11.
    std::vector<int>& triangles = BatchFor(ink, area).triangles;
    for (int i = first + 2; i < static_cast<int>(positions.size()); ++i)
        triangles.insert(triangles.end(), {first, i - 1, i});
}

// Cuts the polygon at one line; side 1 keeps what lies above the limit, -1 what lies below. For
// limit 10 and side -1, an edge from 4 to 12 has depths 6 and -2, so t is 6 / 8 = 0.75 and the new
// vertex lands on 10. The uv is cut by the same share. The divisor is never 0, because the depths
// lie on different sides.
void CanvasMesh::ClipPolygon(int axis, float limit, float side) {
    clipped.clear();
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vertex& from = polygon[i];
        const Vertex& to = polygon[(i + 1) % polygon.size()];
        const float fromDepth = (from.position[axis] - limit) * side;
        const float toDepth = (to.position[axis] - limit) * side;

        if (fromDepth >= 0) clipped.push_back(from);
        if ((fromDepth >= 0) != (toDepth >= 0)) {
            const float t = fromDepth / (fromDepth - toDepth);
            clipped.push_back({Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t)});
        }
    }
    polygon.swap(clipped);
}

// Searches from the newest batch back. Take an image, a text, then a second image with the first
// one's texture: it joins the first batch if it misses the text, but starts a third if it overlaps
// it, since it would otherwise be drawn beneath. Batches of another sorting order are passed over.
// The reference holds only until the next batch is added.
CanvasMesh::Batch& CanvasMesh::BatchFor(const Ink& ink, const Bounds& area) {
    const bool glyphs = ink.edge.has_value();

    // The shape may join an earlier batch as long as nothing drawn after that lies under it.
    for (auto batch = batches.rbegin(); batch != batches.rend(); ++batch) {
        if (batch->sortingOrder != placement.sortingOrder) continue;
        if (batch->texture == ink.texture && batch->glyphs == glyphs) {
            // There is always a last run, as a batch starts with one. Separate runs keep the gap
            // between distant shapes free, where one large box would block later merges.
            Bounds& run = batch->covered.back();
            Overlap(run, area) ? run.Encapsulate(area) : batch->covered.push_back(area);
            return *batch;
        }
        const auto liesUnder = [&](const Bounds& run) { return Overlap(run, area); };
        if (std::any_of(batch->covered.begin(), batch->covered.end(), liesUnder)) break;
    }
    return batches.emplace_back(Batch{ink.texture, glyphs, placement.sortingOrder, {area}, {}});
}

void CanvasMesh::End() {
    // Unchanged geometry is not set again. Textures and sorting orders need no comparison, because
    // AddDraws reads them from the batches.
    if (MatchesMesh()) return;

    mesh.Clear();
    mesh.MarkDynamic();
    mesh.SetVertices(positions);
    mesh.SetNormals(edges);
    mesh.SetUvs(uvs);
    mesh.SetVertexColors(colors);
    for (std::size_t i = 0; i < batches.size(); ++i) mesh.SetTriangles(batches[i].triangles, static_cast<int>(i));
}

bool CanvasMesh::MatchesMesh() const {
    if (mesh.SubMeshCount() != static_cast<int>(batches.size())) return false;
    for (std::size_t i = 0; i < batches.size(); ++i) {
        if (mesh.Triangles(static_cast<int>(i)) != batches[i].triangles) return false;
    }
    return mesh.Vertices() == positions && mesh.Normals() == edges && mesh.Uvs() == uvs &&
           mesh.VertexColors() == colors;
}

void CanvasMesh::AddDraws(const Matrix4x4& matrix, DrawList& draws, int orderOffset) const {
    for (std::size_t i = 0; i < batches.size(); ++i) {
        Draw& draw = draws.emplace_back();
        // The draw points into this object, which must therefore outlive it.
        draw.mesh = &mesh;
        draw.subMesh = static_cast<int>(i);
        draw.material = &MaterialFor(batches[i].glyphs);
        draw.texture = batches[i].texture;
        draw.matrix = matrix;
        draw.sortingOrder = batches[i].sortingOrder + orderOffset;
        // The matrix's translation: all batches of one mesh sort by the same point.
        draw.sortingPoint = Vector3(matrix[3]);
    }
}

}  // namespace Engine
