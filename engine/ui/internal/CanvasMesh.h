#pragma once

#include <initializer_list>
#include <optional>
#include <vector>

#include "engine/render/Drawable.h"
#include "engine/render/Mesh.h"
#include "engine/ui/internal/Placement.h"

namespace Engine {

/// Gathers flat shapes, back to front, into one mesh with as few draws as keep the picture the same.
class CanvasMesh {
public:
    struct Corner {
        Vector2 position;
        Vector2 uv;
    };

    struct Ink {
        Color color;
        const Texture* texture = nullptr;
        /// For glyphs: the value of the distance field at which the shape ends.
        std::optional<float> edge{};
    };

    /// Frees the materials that all meshes share.
    static void ReleaseMaterials();

    void Begin();
    /// Holds for the shapes that follow.
    void Place(const Placement& value) { placement = value; }
    void AddQuad(const Rect& box, const Rect& uv, const Ink& ink);
    void AddPolygon(std::initializer_list<Corner> convexOutline, const Ink& ink);
    void End();

    /// The draws stay valid until the next `Begin`.
    void AddDraws(const Matrix4x4& matrix, DrawList& draws, int orderOffset = 0) const;

private:
    struct Vertex {
        Vector3 position;
        Vector2 uv;
    };

    struct Batch {
        const Texture* texture = nullptr;
        bool glyphs = false;
        int sortingOrder = 0;
        /// One for each run of touching shapes.
        std::vector<Bounds> covered;
        std::vector<int> triangles;
    };

    void ClipPolygon(int axis, float limit, float side);
    Batch& BatchFor(const Ink& ink, const Bounds& area);
    bool MatchesMesh() const;

    Placement placement;
    std::vector<Vertex> polygon;
    std::vector<Vertex> clipped;

    std::vector<Vector3> positions;
    std::vector<Vector3> edges;  ///< In x; they travel as the mesh's normals.
    std::vector<Vector2> uvs;
    std::vector<Color> colors;
    std::vector<Batch> batches;
    Mesh mesh;
};

}  // namespace Engine
