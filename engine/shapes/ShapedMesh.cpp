/*
 * Flattens a tree of parts into the arrays of a single mesh. `OnLoaded` needs the fields to be
 * filled in, and walks the tree from the root with a `PartMerger`. Each part works out its
 * placement from the one above, adds its own shape, and hands that placement down to the mesh and
 * parts inside it, while the vertices and triangles gather in the merger.
 */
#include "engine/shapes/ShapedMesh.h"

#include <stdexcept>

#include "engine/animation/TwinName.h"
#include "engine/core/FieldVisitor.h"

namespace Engine {
namespace {

/// What a part hands down to those inside it.
struct Placement {
    Matrix4x4 matrix{1};
    Color color = Colors::White;
    std::string bone;
    bool mirrored = false;
};

// A colour equal to `Color{}` counts as left out.
Color ColorOr(Color color, Color fallback) { return color == Color{} ? fallback : color; }

/// For each vertex, how far it lies towards the shape's end, from 0 to 1.
std::vector<float> Progress(const Surface& surface, ShapeKind kind) {
    const auto height = [](const Surface::Vertex& vertex) { return vertex.position.y; };
    const auto [lowest, highest] = std::ranges::minmax(surface.vertices, {}, height);
    // The lower limit avoids a division by zero when all vertices have the same height; their
    // progress is then 0.
    const float span = std::max(height(highest) - height(lowest), MinDirectionLength);

    std::vector<float> progress;
    for (const Surface::Vertex& vertex : surface.vertices) {
        progress.push_back(kind == ShapeKind::Tube ? vertex.uv.y : (height(vertex) - height(lowest)) / span);
    }
    return progress;
}

class PartMerger {
public:
    explicit PartMerger(const std::vector<std::string>& bones) : bones(bones) {}

    void Add(const MeshPart& part, const Placement& above) {
        AddCopies(part, above);
        if (!part.mirror) return;
        // The reflection comes before the part's own placement, so the twin lies across the
        // parent's yz plane, not the part's. `mirrored` is flipped rather than set, so that a
        // mirror within a mirror gets the original bone names back.
        AddCopies(part, {above.matrix * TRS({}, {}, {-1, 1, 1}), above.color, above.bone, !above.mirrored});
    }

    void Fill(Mesh& mesh) const {
        mesh.SetVertices(positions);
        mesh.SetNormals(normals);
        mesh.SetUvs(uvs);
        mesh.SetVertexColors(colors);
        if (!bones.empty()) mesh.SetBoneWeights(weights);
        mesh.SetTriangles(triangles);
    }

private:
    void AddCopies(const MeshPart& part, const Placement& above) {
        Placement own{{}, ColorOr(part.color, above.color), part.bone.empty() ? above.bone : part.bone, above.mirrored};
        Matrix4x4 origin = above.matrix;
        for (int i = 0; i < part.copies; ++i) {
            // `origin` gathers the steps so far. With a step of (2, 0, 0) and no turn, three
            // copies are shifted by 0, 2 and 4; with a turn, each later step goes in the direction
            // already turned.
            own.matrix = origin * TRS(part.position, part.rotation, part.scale);
            if (part.shape.kind != ShapeKind::None) AddShape(part, own);
            // The other mesh is merged from its parts, not its finished vertices, so its bone
            // names are looked up in this mesh's list. A `Mesh` of another class makes the cast
            // throw `std::bad_cast`.
            if (part.mesh) Add(dynamic_cast<const ShapedMesh&>(*part.mesh).Root(), own);
            for (const MeshPart& inner : part.parts) Add(inner, own);
            origin = origin * TRS(part.step, part.turn, {1, 1, 1});
        }
    }

    void AddShape(const MeshPart& part, const Placement& placement) {
        Surface surface = part.shape.Build();
        if (surface.triangles.empty()) return;
        // Measured before `Transform`, while y is still the shape's own height.
        const std::vector<float> progress = Progress(surface, part.shape.kind);
        surface.Transform(placement.matrix);

        const Color endColor = ColorOr(part.endColor, placement.color);
        const std::uint8_t bone = BoneIndex(placement.bone, placement.mirrored);
        const std::uint8_t endBone = part.endBone.empty() ? bone : BoneIndex(part.endBone, placement.mirrored);

        // This must precede the loop below: the size of `positions` is still the index of this
        // shape's first vertex.
        for (const int index : surface.triangles) triangles.push_back(index + static_cast<int>(positions.size()));
        for (std::size_t i = 0; i < surface.vertices.size(); ++i) {
            const float blend = endBone == bone ? 0 : progress[i];
            positions.push_back(surface.vertices[i].position);
            normals.push_back(surface.vertices[i].normal);
            uvs.push_back(surface.vertices[i].uv);
            colors.push_back(Lerp(placement.color, endColor, progress[i]));
            weights.push_back({{bone, endBone}, {1 - blend, blend}});
        }
    }

    std::uint8_t BoneIndex(const std::string& name, bool mirrored) const {
        if (bones.empty() || name.empty()) return 0;
        const std::string wanted = mirrored ? TwinName(name) : name;
        const auto found = std::ranges::find(bones, wanted);
        if (found == bones.end()) throw std::invalid_argument("the mesh's bones do not include " + wanted);
        return static_cast<std::uint8_t>(found - bones.begin());
    }

    const std::vector<std::string>& bones;
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Vector2> uvs;
    std::vector<Color> colors;
    std::vector<BoneWeight> weights;
    std::vector<int> triangles;
};

}  // namespace

void MeshPart::Fields(FieldVisitor& field) {
    shape.Fields(field);
    field("mesh", mesh);
    field("parts", parts);
    field("position", position);
    field("rotation", rotation);
    field("scale", scale);
    field("mirror", mirror);
    field("copies", copies);
    field("step", step);
    field("turn", turn);
    field("color", color);
    field("bone", bone);
    field("endColor", endColor);
    field("endBone", endBone);
}

void ShapedMesh::Fields(FieldVisitor& field) {
    root.Fields(field);
    field("bones", bones);
}

void ShapedMesh::OnLoaded() {
    if (std::ssize(bones) > MaxBones) throw std::invalid_argument("the mesh has too many bones");

    // Merging comes before `Clear`, so an unknown bone throws while the mesh still has its old
    // contents.
    PartMerger merger(bones);
    merger.Add(root, {});
    Clear();
    merger.Fill(*this);
}

}  // namespace Engine
